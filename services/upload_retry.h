#pragma once
// What the pending uploads' retry asks of the score keeper and the progress saver. Both live in
// the layer above; they take these roles, and the retry finds them in the scene by role.

namespace game::services {

class StoredScoreUpload {
public:
    // Uploads the stored total ("emtz") as it is, for a signed-in player.
    virtual void UploadStoredTotal() = 0;

protected:
    ~StoredScoreUpload() = default;
};

class StoredProgressUpload {
public:
    // Uploads the stored progress of the three play modes, for a signed-in player.
    virtual void sendSaveGame() = 0;

protected:
    ~StoredProgressUpload() = default;
};

}  // namespace game::services
