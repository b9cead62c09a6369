#pragma once
// The numbers and animation names that set one enemy class apart from another in the shared
// enemy model. Each class keeps one constant table of these next to its own code.

#include "engine/core/math.h"

namespace game {

struct EnemyValues {
    // Health and death.
    float startHealth = 10;
    // Health at enable on the level that weakens the foes (levels::weakensFoes); 0: startHealth
    // there too.
    float weakStartHealth = 0;
    bool diesAtZero = false;  // false: health must drop below 0
    float deathDelay = 2;     // seconds dead before the death effect
    const char* deathEffectTag = "";
    // Gravity scale from the first dead frame on, for the rest of the object's life (also after
    // reuse); 0 leaves the body's own.
    float deadGravityScale = 0;

    // Chase and attack, drawn anew at every enable.
    int speedMin = 2;  // random whole speed, both ends included
    int speedMax = 3;
    float attackRangeMin = 0;
    float attackRangeMax = 0;
    bool attackRangeInclusive = false;  // abs(heroDx) <= range rather than < range

    // Grab carry; an offset of 0 means the class cannot be grabbed.
    float carryOffset = 0;
    bool carryOnlyFacingHero = true;  // carried only while enemy and hero face each other

    // Animator parameters.
    const char* grabbedBool = "";
    const char* runFloat = "";
    const char* hurtTrigger = "";
    const char* throwTrigger = "";
    const char* deathTrigger = "";

    // Health lost to the hero's plain strike ("playerhits").
    float plainHitDamage = 2;
    // Knock-back of the hero's strong strike, pushing away from the enemy's facing: a velocity,
    // or an impulse (which the body's mass scales).
    engine::Vec2 strongKnockBack{20, 8};
    bool knockBackByImpulse = false;
    // Playback speed of the hurt clip for a stone thrown by the second hero.
    float stoneHitAnimSpeed = 1;
    // Volume of the hit sound a stone plays (the classes that play one).
    float stoneHitVolume = 1;

    engine::Color darkTint{0.1f, 0.1f, 0.1f, 1};
    // The hit box while alive; the death clip may change it, the return to the pool restores it.
    engine::Vec2 hitBoxOffset;
    engine::Vec2 hitBoxSize{1, 1};
};

}  // namespace game
