#pragma once
// Thin in the two-player level: walks toward one of the two heroes (the objects tagged "brumkel"
// and "zaravuvaze"), turns to face it, strikes when it is close and takes the heroes' blows. Below
// 0 health it falls dead and, after its death effect and a blink, gives itself back to the pool.

#include "actors/enemies/enemy_model.h"

#include <string>

namespace game {

class MultiOffThin : public EnemyModel {
public:
    // --- set by the scene: sound clips ---
    std::string playerbulletSF, thinsword, drawthinSword, thindeadsf;

    // --- own state ---
    engine::Handle<engine::GameObject> heroOne, heroTwo;  // looked up at every enable
    float offsetToHeroOne = 0, offsetToHeroTwo = 0;      // hero x - own x, as last computed
    float distanceToHeroOne = 0, distanceToHeroTwo = 0;
    bool chasingHeroOne = false;
    bool trampolinePending = false;
    bool thingrabbed = false;
    bool ThinReadyforAttack = false;

    static const EnemyValues kValues;
    static constexpr const char* kHeroOneTag = "brumkel";
    static constexpr const char* kHeroTwoTag = "zaravuvaze";
    static constexpr engine::Vec2 kTrampolineLaunch{1, 15};
    static constexpr float kBulletDamage = 11;  // a stone costs this Thin more than the others

    MultiOffThin();

    // --- animation events ---
    void thinisdamageAnim(int thindam);
    void thinSwordmoves();
    void drawThinSword();
    void thindeadSf();

    void onEnable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame step, in the order it runs them.
    void ThinDeathCheck();
    void PlaySmokeOnce();
    void ThinMovement();
    void FaceTarget();
    void DecideAttack();
    void BounceOnTrampoline();
    engine::Routine BlinkAndPool();

    // Found and still carrying its hero tag.
    bool heroOnePresent() const;
    bool heroTwoPresent() const;

private:
    void measureHeroOne();
    void measureHeroTwo();
};

}  // namespace game
