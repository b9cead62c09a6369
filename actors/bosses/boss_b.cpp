/*
 * Sets up the shared boss logic as a close-range fighter with chained claws. The rules are tried
 * in order each frame, and the states left by the claws decide which later rules still count, so
 * both the order of kRules and their skippedIn masks shape the combination. Its events only play
 * sounds.
 */
#include "actors/bosses/boss_b.h"

namespace game {

namespace {

using S = BossB::StateBehaviour;
using enum BossRequestKind;

constexpr const char* kStateNames[] = {"IDLE", "WALK", "CLAWA", "CLAWB", "PUNCH", "KICK", "LAUGH", "HURT", "DEAD"};

// Idle and walk are both refused once the boss is dead, so follow-ups still waiting at its death
// cannot pull it out of DEAD.
constexpr BossRequest kRequests[] = {
    {.name = "", .kind = Idle, .state = int(S::IDLE), .testedState = "bossidle", .refusedWhileDead = true},
    // The walk lets the chase move Boss B again, so a follow-up ends any idle.
    {.name = "bossWalk", .kind = Walk, .state = int(S::WALK), .refusedWhileDead = true, .setsChasing = true},
    {.name = "bossnearAttackOne", .kind = CloseAttack, .state = int(S::CLAWA), .trigger = "bossnearAttackOne",
     .resetsTrigger = true},
    {.name = "bossnearAttackTwo", .kind = CloseAttack, .state = int(S::CLAWB), .trigger = "bossnearAttackTwo",
     .resetsTrigger = true},
    {.name = "bossAttackwithcollider", .kind = CloseAttack, .state = int(S::PUNCH),
     .trigger = "bossAttackwithcollider", .resetsTrigger = true, .colliderAttack = true},
    // Requested and shown with a capital B; its trigger has a small one.
    {.name = "BossBkicks", .kind = CloseAttack, .state = int(S::KICK), .trigger = "bossBkicks", .resetsTrigger = true},
    {.name = "bossLaugh", .kind = OtherAction, .state = int(S::LAUGH), .trigger = "bossLaugh"},
    {.name = "bossHurt", .kind = OtherAction, .state = int(S::HURT), .trigger = "bossHurt"},
    {.name = "bossDead", .kind = Death, .state = int(S::DEAD), .testedState = "bossDead"},
};

// Bits 2 and 3, so the mask is 12. At distance 1.5 the first claw is accepted and sets CLAWA; the
// 2.5 rule still runs but meets the lock, and the kick rule is skipped although 1.5 is also within
// 3.
constexpr BossStates kClawing = statesOf(S::CLAWA, S::CLAWB);

// The second claw comes right after the first, with no idle between: it goes only when the
// first is refused.
constexpr BossRule kRules[] = {
    {.needsReady = true, .skippedIn = kClawing, .requests = {"bossAttackwithcollider"}},
    {.within = 2, .clearsReady = true, .requests = {"bossnearAttackOne", "bossnearAttackTwo"}},
    {.within = 2.5f, .clearsReady = true, .requests = {"bossnearAttackTwo"}},
    {.within = 3, .skippedIn = kClawing, .requests = {"BossBkicks"}},
};

}  // namespace

// Follow-ups start in every state, and an accepted walk request turns the chase back on, so an
// idle whose attack was refused does not last. With 60 health, eight plain blows cost 24 and draw
// a hurt reaction; with 30 they leave only 6.
const BossValues BossB::kValues = {
    .lowHealth = 30,
    .highHealth = 60,
    .speed = 3.5f,
    .stateNames = kStateNames,
    .requests = kRequests,
    .rules = kRules,
    .walksIn = kEveryState & ~statesOf(S::LAUGH, S::HURT, S::DEAD),
    .resumeWalkWait = 1,
    .resumeWalkIn = kEveryState,
    .strikesCount = true,
    .laughStopsChase = false,
};

const std::array<BossEvent<BossB>, 7> BossB::kEvents = {{
    {"SFBossLaugh", 1, {{{&BossB::bosslaugh}}}},
    {"SFbossDeath", 1, {{{&BossB::bossdeadsf}}}},
    {"SFbossDeath", 2, {{{&BossB::fallingsound}}}},
    {"AllSFbossBttack", 1, {{{&BossB::claw1sf}}}},
    {"AllSFbossBttack", 2, {{{&BossB::claw2sf}}}},
    {"AllSFbossBttack", 3, {{{&BossB::punchsf}}}},
    {"AllSFbossBttack", 4, {{{&BossB::kicksf}}}},
}};

BossB::BossB() : BossModel(kValues) {
    defineEvents<BossB>(kEvents);
    // Runs an empty method, so a clip event with this name finds a handler and nothing shakes.
    defineHandler("bossBShakeVib", [this] { bossBShakeVib(); });
}

}  // namespace game
