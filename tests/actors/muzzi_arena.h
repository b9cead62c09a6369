#pragma once
// The enemy arena for the three Muzzis: each kind's tag, class values, grabbed flag and the names
// its contacts use, so one table of cases can run over all three.
#include "actors/enemies/muzzi_green.h"
#include "actors/enemies/muzzi_hell.h"
#include "actors/enemies/muzzi_yellow.h"
#include "actors/hero/single_player.h"
#include "engine/physics/rigidbody.h"
#include "tests/actors/enemy_arena.h"

#include <string>
#include <vector>

namespace enemytest {

struct MuzziKind {
    const char* tag;
    const game::EnemyValues& values;
    const char* hitSound;   // what a strike or stone plays
    float stoneVolume;      // of that sound, for a stone
    bool pointForGrab;      // a grab that begins scores
};

inline const MuzziKind kMuzzis[] = {
    {"MuzziYellow", game::MuzziYellow::kValues, "muzziHit", 1, false},
    {"MuzziGreen", game::MuzziGreen::kValues, "muzziHit", 1, false},
    {"MuzziHell", game::Muzzihell::kValues, "muzziHit", 2, true},
};

class MuzziArena : public EnemyArena {
protected:
    void SetUp() override {
        EnemyArena::SetUp();
        game::SinglePlayer::MuzziFingerBool = false;
    }

    // A Muzzi of that kind standing at x, switched on, still.
    game::EnemyModel& spawnMuzzi(const MuzziKind& kind, float x) {
        engine::GameObject& object = spawnObject(kind.tag, x);
        auto* muzzi = object.getComponent<game::EnemyModel>();
        if (muzzi->body) muzzi->body->setVelocity({0, 0});  // a body keeps its velocity between uses
        return *muzzi;
    }
    // One with the hero far off, so nothing but a contact acts on it.
    game::EnemyModel& farMuzzi(const MuzziKind& kind) {
        placeHero(60);
        game::EnemyModel& muzzi = spawnMuzzi(kind, 0);
        frames(2);
        return muzzi;
    }
    // The kind's own grabbed flag.
    static bool& grabbed(game::EnemyModel& muzzi) {
        if (auto* yellow = dynamic_cast<game::MuzziYellow*>(&muzzi)) return yellow->MYgrabbed;
        if (auto* green = dynamic_cast<game::MuzziGreen*>(&muzzi)) return green->MGgrabbed;
        return dynamic_cast<game::Muzzihell&>(muzzi).MHgrabbed;
    }
    // Faces +x the way Flip leaves it: flag and mirrored scale together.
    static void face(game::EnemyModel& muzzi, bool right) {
        const engine::Vec2 scale = muzzi.transform().localScale();
        muzzi.facingRight = right;
        muzzi.transform().setLocalScale({right ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y});
    }
    static float x(const game::EnemyModel& muzzi) { return muzzi.transform().position().x; }
    std::vector<std::string> clips() const {
        std::vector<std::string> played;
        for (const auto& event : soundsSinceMark()) played.push_back(event["clip"]);
        return played;
    }
};

}  // namespace enemytest
