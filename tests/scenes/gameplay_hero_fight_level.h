#pragma once
// The level scene for the hero's fight: stand-ins that touch the hero or wait in front of it,
// and a frame-by-frame record of what a move shows (states, hit areas switched on, sounds).

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "tests/scenes/gameplay_hero_level.h"

#include <set>
#include <string>
#include <vector>

namespace herotest {

// What frames of a move showed.
struct MoveRecord {
    std::vector<std::string> states;   // each state entered, in order
    std::set<std::string> struck;      // hit areas (and the loaded stone) seen switched on
    std::vector<std::string> sounds;   // clips played, in order
    bool grabOpened = false;           // the grab area's collider was seen enabled
};

inline constexpr const char* kStrikers[] = {"SwordHit", "SpinHit", "KickHit", "DiveHit", "ComboHit", "BulletPref"};

class FightLevel : public HeroLevel {
protected:
    // A trigger tagged `tag` at `at`, standing in for an enemy, a blow or a zone.
    engine::GameObject& standIn(const std::string& tag, engine::Vec3 at, engine::Vec2 size = {0.4f, 0.4f}) {
        engine::GameObject& object = scene().create(tag + "StandIn");
        object.setTag(tag);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        box.setSize(size);
        object.transform().setPosition(at);
        return object;
    }
    engine::Vec3 inFront(const game::SinglePlayer& hero, float distance) const {
        return hero.transform().position() + engine::Vec3{hero.brumfacingLeft ? -distance : distance, 0, 0};
    }
    // Runs `seconds` of frames, recording what the hero's move shows.
    MoveRecord watch(game::SinglePlayer& hero, float seconds) {
        MoveRecord record;
        const size_t traced = engine::Trace::collected().size();
        engine::GameObject& root = hero.gameObject();
        auto* grabBox = root.findChild("GrabArea")->getComponent<engine::BoxCollider>();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            const std::string& state = hero.anim->currentStateName();
            if (record.states.empty() || record.states.back() != state) record.states.push_back(state);
            for (const char* name : kStrikers)
                if (root.findChild(name)->activeSelf()) record.struck.insert(name);
            record.grabOpened = record.grabOpened || grabBox->enabled();
        }
        const auto& events = engine::Trace::collected();
        for (size_t i = traced; i < events.size(); ++i)
            if (events[i].value("ev", "") == "sound") record.sounds.push_back(events[i].value("clip", ""));
        return record;
    }
    bool struckNothingNow(game::SinglePlayer& hero) {
        for (const char* name : kStrikers)
            if (hero.gameObject().findChild(name)->activeSelf()) return false;
        return true;
    }
};

}  // namespace herotest
