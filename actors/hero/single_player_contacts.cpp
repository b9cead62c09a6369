// What touches the hero: recognised by the other object's tag. The contacts have no death
// test: a dead hero still takes hits (its health stays 0).
#include "actors/hero/single_player.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <array>

namespace game {
namespace {

bool tagged(const engine::Collider& other, std::string_view tag) { return other.gameObject().compareTag(tag); }

// The blows that hurt the hero, by the tag of what strikes.
struct Blow {
    std::string_view tag;
    float damage;
    const char* trigger;
};
constexpr std::array<Blow, 8> kBlows = {{
    {"MuzziFinger", 4, "PlayerHurts"},
    {"MGbullet", 3, "PlayerHurts"},
    {"MHbullet", 3, "PlayerHurts"},
    {"thinhits", 5, "PlayerHurts"},
    {"doghits", 5, "PlayerHurts"},
    {"fathits", 5, "PlayerHurts"},
    {"bosskicks", 4, "PlayerHurts"},
    {"explosion", 12, "PlayerHurt"},  // a trigger of its own
}};

}  // namespace

void SinglePlayer::onTriggerBegin(engine::Collider& other) {
    // A hero holding an enemy is untouchable.
    if (grabbedsbCol) return;
    if (tagged(other, "lifebottle")) {
        drinkbool = true;
        if (brumhand) brumhand->setActive(true);
        return;
    }
    if (tagged(other, "Trampoline")) {
        onTrampoline = true;
        return;
    }
    for (const Blow& blow : kBlows) {
        if (!tagged(other, blow.tag)) continue;
        healthstat.setCurrentVal(healthstat.CurrentVal() - blow.damage);
        fire(blow.trigger);
        if (blow.tag == "MuzziFinger") MuzziFingerBool = true;
        // Knocked away from the side the hero faces, over the next physics step.
        if (blow.tag == "bosskicks" && body) body->addForce({brumfacingLeft ? kBossKickForce : -kBossKickForce, 0.0f});
        return;
    }
}

void SinglePlayer::onTriggerStay(engine::Collider& other) {
    if (tagged(other, "lifebottle")) {
        drinkbool = true;
        if (brumhand) brumhand->setActive(true);
    } else if (tagged(other, "Upground")) {
        brumUpground = true;
    } else if (tagged(other, "blacker")) {
        // No new low-health blink starts in the dark; the frame step's rule may tint normal again.
        tint(kTintDark);
        lowHealth = false;
        healthBlinking = true;
    }
}

void SinglePlayer::onTriggerEnd(engine::Collider& other) {
    if (tagged(other, "lifebottle")) {
        drinkbool = false;
        if (brumhand) brumhand->setActive(false);
    } else if (tagged(other, "blacker")) {
        tint(kTintNormal);
    } else if (tagged(other, "Trampoline")) {
        onTrampoline = false;
    } else if (tagged(other, "Upground")) {
        brumUpground = false;
    }
}

}  // namespace game
