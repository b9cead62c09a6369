#pragma once
// The hero controller, on each hero object. It turns the touch buttons, its axis and its keys
// into animation triggers and body motion, keeps the state flags that enemies and directors
// read, and reacts to contacts. The same class drives both heroes: in the single-player level
// (heroes tagged "Player") the hero choice activates one of them; where two play on one device
// both are in play, each with its own controls, grab area and partner.

#include "actors/hero/hero_controls.h"
#include "actors/level/brumstat.h"
#include "engine/core/engine.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Image;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace game {

class grab;

class SinglePlayer : public engine::Component {
public:
    // --- set by the scene ---
    // Sound clips.
    std::string brumkicksf, brumholdpalakhmoon, brumswordsf, brumHardHit, brumspinsf, brumjumpsf, brumdivesf,
        brumbulletsf, brumopenbottlesf, brumdeathssf, brumslurpingSf, brumwaaaahSf;
    engine::Handle<engine::GameObject> BulletPref;     // while active, the shot is refused
    engine::Handle<engine::GameObject> gameoverPanel;
    engine::Handle<engine::GameObject> brumhand;       // the bottle in the hero's hand
    engine::Handle<engine::GameObject> shootbtn, jumpbtn, grabbtn, divebtn, spinbtn;
    engine::Handle<engine::Image> grabcircleProg, SpinCircleProg, DivecircleProg;  // cooldown fills
    engine::Handle<engine::GameObject> Shootingpos;    // where stones appear
    engine::Handle<engine::GameObject> foot;           // centre of the ground check
    brumstat healthstat;
    uint32_t ground = 0;                               // layers the ground check tests
    HeroControls controls;                             // the single-player level's unless set
    // Which hero this is. In the single-player level the hero choice says so (the one in play is
    // the one picked); where both play at once each hero knows its own.
    enum class Which { Picked, Title, Second };
    Which which = Which::Picked;
    // The other hero, where two play at once: a dead hero then leaves play ("Untagged") and the
    // game is over only once both are dead.
    engine::Handle<SinglePlayer> partner;

    // --- own state (public for the fight code and for tests to read) ---
    float runSpeed = 10.0f;
    float jumpForce = 350.0f;
    float groundCheckRadius = 0.2f;
    bool isGrounded = false;
    bool jumpRequested = false;
    bool onTrampoline = false;
    bool grabReady = true;
    float grabHoldTimer = 0.0f;
    float grabCooldownTimer = 0.0f;
    bool diveCooling = false;
    bool spinCooling = false;
    float diveCooldownTimer = 0.0f;
    float spinCooldownTimer = 0.0f;
    int comboCount = 0;
    engine::Handle<engine::GameObject> lastBullet;
    bool lowHealth = false;
    bool healthBlinking = false;
    float deathTimer = 0.0f;
    engine::Handle<engine::Rigidbody> body;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<grab> ownGrab;  // looked up at set-up

    // --- state read by others ---
    bool brumkelisdead = false;
    bool brumfacingLeft = false;
    bool brumUpground = false;
    bool grabbedsbCol = false;  // an enemy is held in the grab area
    bool drinkbool = false;     // a life bottle is at hand
    bool drank = false;         // a drink ended; the bottle hides itself and clears it

    // --- fight values ---
    static constexpr float kHeal = 25.0f;             // one drink
    static constexpr float kLowHealth = 10.0f;        // at or below: low health
    static constexpr float kBlinkStep = 0.4f;         // seconds per colour of the low-health blink
    static constexpr float kGameOverDelay = 2.0f;     // dead this long: the game-over panel
    static constexpr float kGrabHold = 1.5f;          // held this long: the automatic kick
    static constexpr float kGrabCooldown = 5.0f;
    static constexpr float kMoveCooldown = 8.0f;      // dive and spin
    static constexpr float kLunge = 4.0f;             // horizontal speeds
    static constexpr float kDiveDash = 30.0f;
    static constexpr float kHurtPush = 4.0f;
    static constexpr float kBossKickForce = 400.0f;
    static constexpr float kShotTimeScale = 0.5f;
    static constexpr float kBurstGap = 0.1f;          // between the second hero's stones
    static constexpr int kBurstStones = 3;
    static constexpr int kSlapThreshold = 4;          // combo points
    static constexpr float kSlapDelay = 0.3f;
    static constexpr float kSlapReset = 3.0f;
    static constexpr engine::Color kTintNormal{1, 1, 1, 1};
    static constexpr engine::Color kTintHurt{1, 0.5f, 0.5f, 1};
    static constexpr engine::Color kTintDark{0.1f, 0.1f, 0.1f, 1};

    // The hero in play: the first active one, cached until it is destroyed. Where two heroes
    // play at once each reaches its own things through its fields instead.
    static SinglePlayer* Instance() { return instance_.get(); }
    static constexpr const char* kOutOfPlayTag = "Untagged";

    // The title hero (one stone a shot, no scissor lock) rather than the second.
    bool isTitleHero() const;
    // The grab area among its children; the one in play for a hero without one.
    grab* grabArea() const;
    // Touched by a Yellow Muzzi's spin; cleared when a hero sets up.
    static inline bool MuzziFingerBool = false;

    SinglePlayer();

    // --- touch buttons ---
    void btnsword();
    void btnshoot();
    void btnuse();
    void btndive();
    void btnspin();
    void Jumpingbtn();

    // --- animation events ---
    void grabAnim(int grab);
    void diveAnim(int diveval);
    void SpinAnim(int Spinval);
    void ShootingEvent(int value);
    void brumdrinkAnim(int drink);
    void brumSwordsF();
    void brumkicksF();
    void brumspinSF();
    void brumjumpsF();
    void brumWahhhSF();
    void brumYellSF();
    void brumeldeathSf();
    void brumhurtEvent();
    void vibrate();

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerEnd(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

    // Parts of the frame and physics steps.
    void CheckGroundAndJump();
    void MoveHorizontally();
    void BounceOnTrampoline();
    void ReadKeys();
    void deathStep();
    void coolDowns();
    void grabStep();
    void lowHealthRule();

    engine::Routine ShootRoutine();
    engine::Routine SlapRoutine();
    engine::Routine LowHealthBlink();

private:
    void fire(const char* trigger);
    void drink();
    // Ends a hold with a combo move: the hold is over and the grab cools down.
    void comboMove(const char* trigger, int points);
    // Sets the body's horizontal velocity; the vertical one is kept.
    void setVelocityX(float vx);
    void play(const std::string& clip, float volume) const;
    // Dead long enough: the game-over panel, once no partner plays on.
    void showGameOver();
    void tint(engine::Color color);
    void showButtons(bool shoot, bool jump, bool grab);
    // A stone from the pool at the stone point, flying along `direction`; none when the pool
    // has no free stone.
    void fireStone(engine::Vec2 direction);
    // Runs one cooldown ring: true once its timer is past `seconds` (the ring is then reset).
    static bool coolRing(float& timer, engine::Image* ring, float seconds);
    static inline engine::ClassInstance<SinglePlayer> instance_;
};

}  // namespace game
