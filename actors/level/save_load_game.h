#pragma once
// The progress upload: sends the player's progress marks of all three play modes to the game's
// web service, so that a signed-in player's progress is kept with the account.

#include "engine/core/engine.h"
#include "services/single_upload.h"
#include "services/upload_retry.h"

#include <string>

namespace game {

class SaveLoadgame : public engine::Component, public services::StoredProgressUpload {
public:
    std::string uploadPath;  // the progress upload's path on the game's web service

    SaveLoadgame();

    // Starts the upload and returns at once.
    void sendSaveGame() override;
    void sendSaveGameTest() {}

    void onDisable() override;

private:
    engine::Routine ProgressUpload();
    services::SingleUpload upload_;
};

}  // namespace game
