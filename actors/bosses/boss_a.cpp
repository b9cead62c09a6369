/*
 * Supplies the tables that make the shared boss logic fight as Boss A. Each frame BossModel tests
 * kRules, finds the requests they name in kRequests and applies or refuses them; animation events
 * go through kEvents to sounds, shakes and the rock hit. The tables are static because the base
 * keeps a reference to kValues and the event handlers keep a view of kEvents.
 */
#include "actors/bosses/boss_a.h"

namespace game {

namespace {

using S = bossA::StateBehaviour;
using enum BossRequestKind;

// In enumerator order, since stateName uses the state value as the index: KICKSKY is 4 and picks
// the fifth name.
constexpr const char* kStateNames[] = {"IDLE", "WALK", "MACEATTACK", "KNOCKGROUND", "KICKSKY", "LAUGH", "HURT", "DEAD"};

constexpr BossRequest kRequests[] = {
    {.name = "", .kind = Idle, .state = int(S::IDLE), .testedState = "bossidle", .refusedWhileDead = true,
     .refusedWhileLaughing = true},
    // Accepted while dead, too.
    {.name = "bossWalk", .kind = Walk, .state = int(S::WALK)},
    {.name = "bossnearAttackOne", .kind = CloseAttack, .state = int(S::KICKSKY), .trigger = "bossnearAttackOne",
     .resetsTrigger = true},
    {.name = "bossAttackwithcollider", .kind = CloseAttack, .state = int(S::MACEATTACK),
     .trigger = "bossAttackwithcollider", .resetsTrigger = true, .colliderAttack = true},
    {.name = "bossFarAttack", .kind = OtherAction, .state = int(S::KNOCKGROUND), .trigger = "bossFarAttack",
     .resetsTrigger = true},
    {.name = "bossLaugh", .kind = OtherAction, .state = int(S::LAUGH), .trigger = "bossLaugh"},
    {.name = "bossHurt", .kind = OtherAction, .state = int(S::HURT), .trigger = "bossHurt"},
    {.name = "bossDead", .kind = Death, .state = int(S::DEAD), .testedState = "bossDead"},
};

// Between 2 and 12 units, with the hero out of sight, it asks for nothing and walks.
constexpr BossRule kRules[] = {
    {.needsReady = true, .requests = {"bossAttackwithcollider"}},
    {.within = 2, .requests = {"bossnearAttackOne"}},
    {.beyond = 12, .requests = {"bossFarAttack"}},
};

}  // namespace

// From 50 health, 16 plain blows of 3 leave it 2 and the 17th brings it down. KNOCKGROUND is in
// walksIn, so after the ground strike's lock ends the boss can walk on without a follow-up.
const BossValues bossA::kValues = {
    .lowHealth = 30,
    .highHealth = 50,
    .speed = 1.5f,
    .stateNames = kStateNames,
    .requests = kRequests,
    .rules = kRules,
    .walksIn = statesOf(S::IDLE, S::WALK, S::KNOCKGROUND),
    .resumeWalkWait = 1,
    .resumeWalkIn = statesOf(S::MACEATTACK, S::KICKSKY),
    .strikesCount = false,
    .laughStopsChase = true,
};

// showRockHit is a protected member of the base, so its address has to be taken through bossA;
// &BossModel::showRockHit would not compile here.
const std::array<BossEvent<bossA>, 8> bossA::kEvents = {{
    {"SFBossLaugh", 1, {{{&bossA::bosslaugh}}}},
    {"SFbossDeath", 1, {{{&bossA::bossAdeadsf}}}},
    {"SFbossDeath", 2, {{{&bossA::fallingsound}}}},
    {"AllSFBossAttack", 1, {{{&bossA::bossAyell}}}},
    {"AllSFBossAttack", 2, {{{&bossA::MacebeforeHits}, {nullptr, &bossA::showRockHit}}}},
    {"AllSFBossAttack", 3, {{{&bossA::Macehits}, {nullptr, &bossA::bossShakeVib}}}},
    {"AllSFBossAttack", 4, {{{&bossA::knocktheGround}, {nullptr, &bossA::bossShakeVib}}}},
    {"AllSFBossAttack", 5, {{{&bossA::MacebeforeHits}}}},
}};

bossA::bossA() : BossModel(kValues) {
    defineEvents<bossA>(kEvents);
    defineHandler("bossShakeVib", [this] { bossShakeVib(); });
}

}  // namespace game
