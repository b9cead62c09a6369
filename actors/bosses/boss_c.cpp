/*
 * Configures the shared boss logic for a slow fighter that mixes close attacks with a blow from
 * afar. The state an attack leaves behind steers the next choice in kRules, and the walk
 * follow-up, which waits 2 s here, resets that state. Animation events run their cues in the order
 * listed, mixing sounds with calls.
 */
#include "actors/bosses/boss_c.h"

namespace game {

namespace {

using S = bossC::StateBehaviour;
using enum BossRequestKind;

constexpr const char* kStateNames[] = {"IDLE",       "WALK",       "GOLFATTACK", "SLEDGEATTACK", "HOLDATTACK",
                                       "KICKATTACK", "LAUGH",      "HURT",       "DEAD"};

constexpr BossRequest kRequests[] = {
    {.name = "", .kind = Idle, .state = int(S::IDLE), .testedState = "BossCidle", .refusedWhileDead = true},
    {.name = "bossWalk", .kind = Walk, .state = int(S::WALK), .refusedWhileDead = true},
    {.name = "bossnearAttackOne", .kind = CloseAttack, .state = int(S::HOLDATTACK), .trigger = "bossnearAttackOne",
     .resetsTrigger = true},
    // The kick's trigger is never reset.
    {.name = "bossnearAttackTwo", .kind = CloseAttack, .state = int(S::KICKATTACK), .trigger = "bossnearAttackTwo"},
    {.name = "bossAttackwithcollider", .kind = CloseAttack, .state = int(S::GOLFATTACK),
     .trigger = "bossAttackwithcollider", .resetsTrigger = true, .colliderAttack = true},
    {.name = "bossFarAttack", .kind = OtherAction, .state = int(S::SLEDGEATTACK), .trigger = "bossFarAttack",
     .resetsTrigger = true},
    {.name = "bossLaugh", .kind = OtherAction, .state = int(S::LAUGH), .trigger = "bossLaugh"},
    {.name = "bossHurt", .kind = OtherAction, .state = int(S::HURT), .trigger = "bossHurt"},
    {.name = "bossDead", .kind = Death, .state = int(S::DEAD), .testedState = "bossCDead"},
};

// Close by, the state each attack leaves skips its own rule, so hold and kick alternate.
constexpr BossRule kRules[] = {
    {.needsReady = true, .requests = {"bossAttackwithcollider"}},
    {.within = 2, .skippedIn = statesOf(S::HOLDATTACK), .requests = {"bossnearAttackOne"}},
    {.within = 4, .skippedIn = statesOf(S::GOLFATTACK, S::KICKATTACK), .requests = {"bossnearAttackTwo"}},
    {.beyond = 16, .requests = {"bossFarAttack"}},
};

}  // namespace

// At distance 1.5 the hold runs first; when its 1.8 s lock ends, the HOLDATTACK left behind skips
// the hold rule and the kick follows. At distance 3 only the kick rule fits, and KICKATTACK skips
// it, so the next kick has to wait until a follow-up restores WALK, about 2 s after the last kick
// began.
const BossValues bossC::kValues = {
    .lowHealth = 50,
    .highHealth = 80,
    .speed = 1.5f,
    .stateNames = kStateNames,
    .requests = kRequests,
    .rules = kRules,
    .walksIn = statesOf(S::IDLE, S::WALK, S::SLEDGEATTACK),
    .resumeWalkWait = 2,
    .resumeWalkIn = statesOf(S::GOLFATTACK, S::HOLDATTACK, S::KICKATTACK),
    .strikesCount = true,
    .laughStopsChase = false,
};

// Event 3 shakes before its sound, event 4 after it.
const std::array<BossEvent<bossC>, 7> bossC::kEvents = {{
    {"SFBossLaugh", 1, {{{&bossC::bosslaugh}}}},
    {"SFbossDeath", 1, {{{&bossC::bossAdeadsf}}}},
    {"SFbossDeath", 2, {{{&bossC::fallingsound}}}},
    {"SFBossGolfing", 1, {{{&bossC::bossAyell}}}},
    {"SFBossGolfing", 2, {{{&bossC::MacebeforeHits}}}},
    {"SFBossGolfing", 3, {{{nullptr, &bossC::BossShakeVib}, {&bossC::Macehits}, {nullptr, &bossC::showRockHit}}}},
    {"SFBossGolfing", 4, {{{&bossC::knocktheGround}, {nullptr, &bossC::BossShakeVib}}}},
}};

bossC::bossC() : BossModel(kValues) {
    // The class is named because the rows hold pointers to bossC members, and the handlers cast
    // the model back to bossC to use them.
    defineEvents<bossC>(kEvents);
    defineHandler("BossShakeVib", [this] { BossShakeVib(); });
}

}  // namespace game
