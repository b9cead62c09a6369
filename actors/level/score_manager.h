#pragma once
// The level's score keeper: counts the points of the running level from the stored total and
// shows them, turns a finished single-player level's points into the player's total ("emtz")
// and uploads that total for a signed-in player.

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "services/single_upload.h"
#include "services/update_order.h"
#include "services/upload_retry.h"

#include <string>

namespace game {

class ScoreManager : public engine::Component, public services::StoredScoreUpload {
public:
    int emtiaz = 0;              // points of the running level, starting from the stored total
    bool isendingscore = false;  // a points upload waits for its answer
    engine::Handle<engine::Text> Scoretxt;
    std::string selectedLevel;
    std::string uploadPath;      // the points upload's path on the game's web service

    ScoreManager();

    static ScoreManager* Instance() { return instance_.get(); }

    void emtiazplayerhits() { addPoints(1); }
    void emtiazPalakhmoon() { addPoints(2); }
    void emtiazplayerhitsPro() { addPoints(3); }
    // Copies the selected level's points into "emtz" and uploads them.
    void UpdateTotalScore();
    // Uploads the stored total as it is (the pending-upload retry): the level selected since
    // may be another one, whose points have nothing to do with the total that failed to go out.
    void UploadStoredTotal() override { startPointsUpload(); }
    // Adds 32 to the stored total and uploads it (a developer's check of the upload).
    void scoretest();

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    int defaultUpdateOrder() const override { return update_order::kScoreKeeper; }

private:
    void addPoints(int points);
    void setPoints(int points);
    void showPoints();
    void keepPointsHonest();
    void startPointsUpload();
    engine::Routine PointsUpload();

    // emtiaz as last set by this class, kept masked so a memory edit of emtiaz is undone.
    int guardedPoints_ = 0;
    int guardMask_ = 0;
    services::SingleUpload upload_;
    static inline engine::ClassInstance<ScoreManager> instance_;
};

}  // namespace game
