// The network hero's physics steps (player_manager.h): the jump step for both heroes; the move,
// action and report steps of the local hero; the remote hero's fall back to idle.
#include "engine/input/input.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/touch_controls.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/player_manager.h"
#include "network/rotation.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"

#include <vector>

namespace game {
namespace {

MyNetworkManager* session() { return MyNetworkManager::instance.get(); }
ShooterCanvasManager* canvas() { return ShooterCanvasManager::instance.get(); }
bool hosting() { return Server::instance && Server::instance->serverRunning; }

// Left squared to save the root, so limits must be squared too: points 3 apart in x and 4 in y
// give 25.
float squaredDistance(engine::Vec3 a, engine::Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The moves besides the attack: a button or a held key, and the name the move plays.
struct ActionKey {
    HeroButton button;
    const char* key;
    const char* animation;
};
constexpr ActionKey kActionKeys[] = {
    {HeroButton::Shoot, "Z", "PlayerShoots"},
    {HeroButton::Spin, "X", "PlayerSpin"},
    {HeroButton::Dive, "C", "PlayerDive"},
    {HeroButton::Use, "V", "drinkinglife"},
};

}  // namespace

// JumpStep goes first so that the local hero's report and the remote hero's idle test see this
// step's value of jumped. A local hero that neither moves nor jumps sends no position.
void PlayerManager::onPhysicsStep() {
    const float dt = engine::Time::fixedDeltaTime();
    JumpStep(dt);
    if (isLocalPlayer) {
        MoveStep(dt);
        ActionStep();
        if (engine::Input::axis("Horizontal") != 0 || jumped) ReportStep(dt);
    } else {
        IdleFallback();
    }
}

bool PlayerManager::jumpRequested() const { return isLocalPlayer ? buttonRaised(HeroButton::Jump) : remoteJumpRequest; }

void PlayerManager::lowerJumpRequest() {
    if (isLocalPlayer)
        lowerButton(HeroButton::Jump);
    else
        remoteJumpRequest = false;
}

void PlayerManager::JumpStep(float dt) {
    // Without a foot isGrounded keeps its last value, which starts as false, and a jump needs it
    // true.
    if (foot) {
        engine::Vec2 from = transform().position().xy(), to = foot->transform().position().xy();
        isGrounded = engine::Physics::overlapSegment(scene(), from, to, engine::Layers::mask({"Ground"})) != nullptr;
    }
    engine::Rigidbody* rigidbody = body();
    if (rigidbody && jumpRequested() && isGrounded && !jumped) {
        engine::Vec2 up = transform().toWorldDirection({0, 1});
        rigidbody->addForce({up.x * jumpForce, up.y * jumpForce});
        // Starts a countdown that holds jumped up while the hero is still close enough to the
        // ground to count as grounded. With a jumpDelay of 0.4 and steps of 0.02 seconds it runs
        // out after about 20 steps; the hero must then also be grounded for jumped to fall.
        jumpTime = jumpDelay;
        jumped = true;
        // One press, one jump and one report.
        lowerJumpRequest();
        UpdateAnimator(std::string(kHeroJumpAnimation));
        if (isLocalPlayer && session()) session()->EmitJump();
    }
    jumpTime -= dt;
    if (jumpTime <= 0 && isGrounded && jumped) jumped = false;
}

void PlayerManager::MoveStep(float dt) {
    isMove = false;
    stop = false;
    // Kept so that keepWithinLimits can undo this step's walk.
    const engine::Vec3 start = transform().position();
    const float h = engine::Input::axis("Horizontal");
    if (h == 0) UpdateAnimator("");
    // Sends the idle name once per release; lowering the flag keeps it from going out again on the
    // next step.
    if (engine::TouchControls::releaseFlag()) {
        if (session()) session()->EmitAnimation("");
        engine::TouchControls::lowerRelease();
    }
    if (h != 0) {
        // The step goes the way the hero faced; the turn comes after it.
        engine::Vec2 right = transform().right();
        engine::Vec3 at = transform().position();
        transform().setPosition({at.x + right.x * horizontalSpeed * dt, at.y + right.y * horizontalSpeed * dt, at.z});
        transform().setLocalRotation(0);
        transform().setTurned(h < 0);
        isMove = true;
        UpdateAnimator(std::string(kHeroRunParameter));
    }
    keepWithinLimits(start);
}

void PlayerManager::keepWithinLimits(engine::Vec3 start) {
    GameManager* games = GameManager::instance.get();
    if (!games) return;
    for (const auto& marker : {games->minXPoint, games->maxXPoint}) {
        if (!marker) continue;
        engine::Vec3 at = marker->transform().position();
        // The marker is brought to the hero's height, so that height drops out of the distance and
        // a jumping hero is measured the same as a standing one.
        at.y = transform().position().y;
        marker->transform().setPosition(at);
        // With MaxDistance 0.1 and equal z the limit is 0.01: a gap of 0.09 gives 0.0081 and the
        // step is undone, one of 0.11 gives 0.0121 and it stands.
        if (squaredDistance(transform().position(), at) < MaxDistance * MaxDistance) transform().setPosition(start);
    }
}

void PlayerManager::ActionStep() {
    if (buttonRaised(HeroButton::SimpleAttack)) {
        UpdateAnimator("PlayerSimpleAttack");
        if (session()) session()->EmitAnimation("PlayerSimpleAttack");
        // The host changes its enemies' energy itself; the other phone lowers only its proxies'
        // copy and reports the hit.
        if (hosting())
            StrikeHostEnemies();
        else
            StrikeProxies();
    }
    for (const ActionKey& action : kActionKeys) {
        if (!buttonRaised(action.button) && !engine::Input::key(action.key)) continue;
        UpdateAnimator(action.animation);
        if (session()) session()->EmitAnimation(action.animation);
    }
}

void PlayerManager::StrikeHostEnemies() {
    GameManager* games = GameManager::instance.get();
    if (!games) return;
    // Erasing inside the loop would invalidate the iteration over enemyDatabase, so the ids wait
    // here until it ends.
    std::vector<std::string> killed;
    for (const auto& [enemyId, enemy] : games->enemyDatabase) {
        if (!enemy) continue;
        float distance = squaredDistance(transform().position(), enemy->transform().position());
        engine::Log::info("meToEnemy.sqrMagnitude: " + formatFloat(distance));
        // Both sides are squared. At the default 1.0 an enemy 0.9 away gives 0.81 and is struck;
        // one exactly 1 away is not.
        if (distance >= minDistanceToPlayer) continue;
        int left = enemy->currentEnergy - kNetworkHitEnergy;
        if (left <= 0) {
            killed.push_back(enemyId);
            if (session()) session()->EmitDeletNetworkEnemy(enemyId);
            continue;
        }
        enemy->currentEnergy = left;
        if (session()) session()->EmitEnemyDamage(enemyId, left);
        if (canvas()) canvas()->ShowEnemyStatus(enemy->name, left);
    }
    for (const std::string& enemyId : killed) {
        auto it = games->enemyDatabase.find(enemyId);
        if (it == games->enemyDatabase.end()) continue;
        if (it->second) it->second->gameObject().destroy();
        games->enemyDatabase.erase(it);
    }
}

// Erases nothing, however low the energy falls: OnUpdateDeleteNetworkEnemy removes the proxy when
// the deletion message arrives.
void PlayerManager::StrikeProxies() {
    GameManager* games = GameManager::instance.get();
    if (!games) return;
    for (const auto& [enemyId, proxy] : games->networkEnemyDatabase) {
        if (!proxy || squaredDistance(transform().position(), proxy->transform().position()) >= minDistanceToPlayer)
            continue;
        proxy->currentEnergy -= kNetworkHitEnergy;
        if (canvas()) canvas()->ShowEnemyStatus(proxy->gameObject().name(), proxy->currentEnergy);
        if (session()) session()->EmitPlayerNetworkEnemyDamage(enemyId);
    }
}

void PlayerManager::ReportStep(float dt) {
    // Time adds up only on steps that call this, so standing still does not bring the next report
    // nearer.
    sendTimer += dt;
    if (sendTimer > kReportSeconds) {
        // The three parts are joined by colons in the order OnUpdatePosAndRot reads them: id,
        // position, rotation.
        std::string text = id + ":" + formatPosition(transform().position()) + ":" + formatRotation(rotationOf(transform()));
        if (session()) session()->EmitPosAndRot(text);
        sendTimer = 0;
    }
    // Not tied to the timer: the run name goes out on each walking step, but not while jumped is
    // up.
    if (engine::Input::axis("Horizontal") != 0 && !jumped && session())
        session()->EmitAnimation(std::string(kHeroRunParameter));
}

void PlayerManager::IdleFallback() {
    engine::Rigidbody* rigidbody = body();
    if (!rigidbody) return;
    lastVelocityX = rigidbody->velocity().x;
    // lastVelocityY is 0 unless set, so a hero with no vertical speed and no jump under way goes
    // idle; a routine still running holds that off in UpdateAnimator.
    if (rigidbody->velocity().y == lastVelocityY && !jumped) UpdateAnimator("");
}

}  // namespace game
