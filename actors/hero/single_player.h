#pragma once
// The hero controller of a single-player level, on each hero object (tagged "Player"). It turns
// the touch buttons, the "Horizontal" axis and the keyboard into animation triggers and body
// motion, keeps the state flags that enemies and directors read, and reacts to contacts.
// The same class drives both heroes; the hero choice activates one of them.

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

    // --- state read by others ---
    bool brumkelisdead = false;
    bool brumfacingLeft = false;
    bool brumUpground = false;
    bool grabbedsbCol = false;  // an enemy is held in the grab area
    bool drinkbool = false;     // a life bottle is at hand
    bool drank = false;         // a drink ended; the bottle hides itself and clears it

    // The hero in play: the first active one, cached until it is destroyed.
    static SinglePlayer* Instance();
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

private:
    void fire(const char* trigger);
    static inline engine::Handle<SinglePlayer> instance_;
};

}  // namespace game
