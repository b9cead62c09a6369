#pragma once
// The Thin enemy that the hosting phone owns in a network match. It chases this phone's own
// hero, strikes it in range, takes hits from trigger contacts, dies, blinks out and goes back
// to the pool, and reports its idle and run to the peer (thin_animation.h). Its `health` counts
// the contacts only; the network heroes' blows lower `currentEnergy`. It takes the enemy
// model's death delay, pooled effect, return to the pool and contact pieces; its chase moves it
// straight at the hero, and its pushes are fixed velocities rather than along its facing.

#include "actors/enemies/enemy_model.h"

#include <string>

namespace game {

// What one blow of a network hero takes from an enemy's energy.
inline constexpr int kNetworkHitEnergy = 10;

enum class ThinAttackType { Punch, Rocket };
enum class ThinState { patrol, seen, attack, damage };

class LocalThin : public EnemyModel {
public:
    // --- set by the scene: sound clips (the match plays none) ---
    std::string playerbulletSF, playerhitSf, thinsword, drawthinSword, thindeadsf;

    // --- the enemy model's fields under this class's names ---
    float& walkSpeed = speed;             // 2 or 3, drawn at activation
    float& offsetToTarget = heroDx;       // target x - own x
    float& bossKickTimer = kickTimer;     // runs whether or not a kick is active
    engine::Handle<engine::GameObject>& playerObject = hero;
    engine::Handle<engine::GameObject>& bossA = bossAObject;
    engine::Handle<engine::GameObject>& bossB = bossBObject;
    engine::Handle<engine::GameObject>& bossC = bossCObject;

    // --- own state ---
    bool touchingBox = false;
    bool thingrabbed = false;
    bool ThinReadyforAttack = false;
    engine::Handle<engine::GameObject> multiofftarget;  // the hero being chased
    std::string current_animation;
    ThinState currentState = ThinState::patrol;
    float maxVision = 19;  // squared distance within which CanSee holds

    // --- what the match set-up, the session and the bullets read and write ---
    std::string id;
    std::string name = "Thin";
    int avatar = 0;
    int maxEnergy = 100;
    int currentEnergy = 100;

    static const EnemyValues kValues;

    // The first LocalThin found in the scene, kept until it is destroyed.
    static LocalThin* Instance() { return instance_.get(); }

    LocalThin();

    void UpdateAnimator(const std::string& animation);
    // A hero of the session's registry is within maxVision (squared). Nothing in a match asks.
    bool CanSee() const;
    void ThinMovement();

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

private:
    void deathStep();
    void faceTarget();
    void attackDecision();
    void bossKickStep();
    engine::Routine BlinkOut();

    static inline engine::ClassInstance<LocalThin> instance_;
};

// What the chase reads of this phone's network hero: raised ground stops the run, death the
// whole step. The network hero publishes its flags here (false while it has none).
struct NetworkHeroFlags {
    bool upground = false;
    bool dead = false;
};
NetworkHeroFlags networkHeroFlags();

}  // namespace game
