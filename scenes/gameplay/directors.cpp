// The Spring, Grave and Winter wave directors on the objects the level control made, with the
// spawn points on the ground, the bat positions over the Grave level, the level end's applause,
// closing music and fireworks, and what earlier parts made: the wave display's texts, the
// music, the ad offer and the win panel.
#include "scenes/gameplay/gameplay_builder.h"

#include "engine/audio/music.h"
#include "engine/render/looks.h"
#include "engine/ui/image.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/prefabs/enemy_parts.h"
#include "scenes/prefabs/hero.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_spring_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <cmath>
#include <vector>

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

constexpr float kBottleRestY = kGroundTop + prefabs::kBottleStandHeight;
struct Point {
    const char* name;
    Vec3 at;
};
// Inside the end walls at x = -22.6 and 13.9; an enemy placed at one stands on the ground.
constexpr Point kSpawnPoints[] = {
    {"spawnPosRightOne", {9, kGroundTop + prefabs::kEnemyStandHeight, 0}},
    {"SpawnPosRightTwo", {12.5f, kGroundTop + prefabs::kEnemyStandHeight, 0}},
    {"spawnPosLeftOne", {-17, kGroundTop + prefabs::kEnemyStandHeight, 0}},
    {"SpawnPosLeftTwo", {-21, kGroundTop + prefabs::kEnemyStandHeight, 0}},
    {"bottlespawnPosOne", {-7, kBottleRestY, 0}},
    {"bottlespawnPosTwo", {3, kBottleRestY, 0}},
};
// In the sky over the graves, clear of the wave display at the top of the view.
constexpr Point kBatPoints[] = {{"batpos1", {-15, 1.6f, 0}}, {"batpos2", {-3, 2.0f, 0}}, {"batpos3", {8, 1.5f, 0}}};

// What every director is wired to.
struct DirectorObjects {
    SpawnPoints spawn;
    Handle<GameObject> bats[3];
    Handle<GameObject> clapping, finalmusic, allskyrocket;
};

GameObject& music(engine::Scene& scene, const char* name) {
    GameObject& object = scene.create(name);
    object.addComponent<engine::Music>();  // its clip is named after the object
    object.setActive(false);
    return object;
}

void defineLooks() {
    using engine::Shape;
    std::vector<Shape> bursts;
    const engine::Color colors[] = {{1, 0.8f, 0.2f, 1}, {0.4f, 0.9f, 1, 1}, {1, 0.35f, 0.5f, 1}};
    const Vec2 centres[] = {{-0.6f, 0.1f}, {0, 0.3f}, {0.6f, 0}};
    for (int b = 0; b < 3; ++b)
        for (int ray = 0; ray < 8; ++ray) {
            const float a = ray * 0.785398f;
            const Vec2 dir{std::cos(a) * 0.22f, std::sin(a) * 0.3f};
            bursts.push_back(Shape::line(centres[b] + dir * 0.3f, centres[b] + dir, 0.03f, colors[b]));
        }
    engine::Looks::define("allskyrocket", bursts);
}

DirectorObjects buildShared(engine::Scene& scene, GamePlayParts& parts) {
    DirectorObjects o;
    o.spawn = buildSpawnPoints(scene);
    for (int i = 0; i < 3; ++i) {
        o.bats[i] = &scene.create(kBatPoints[i].name);
        o.bats[i]->transform().setPosition(kBatPoints[i].at);
    }
    o.clapping = &music(scene, "clapping");
    o.finalmusic = &music(scene, "finalmusic");

    defineLooks();
    // Over the win panel, which it flashes above.
    auto& rockets = kit::pinned<engine::Image>(*parts.panels, "allskyrocket", {0.5f, 1}, {0, -60}, {900, 300});
    rockets.setLook("allskyrocket");
    rockets.setColor({1, 1, 1, 1});
    rockets.setRaycastTarget(false);
    rockets.gameObject().setActive(false);
    o.allskyrocket = &rockets.gameObject();
    return o;
}

void wire(game::waves::WaveDirector& d, const DirectorObjects& o, const GamePlayParts& parts) {
    wireDirector(d, o.spawn, parts);
    d.clapping = o.clapping;
    d.finalmusic = o.finalmusic;
    d.allskyrocket = o.allskyrocket;
    d.currentlevelwavestxt = parts.waveCount;
}

}  // namespace

SpawnPoints buildSpawnPoints(engine::Scene& scene) {
    SpawnPoints points;
    for (int i = 0; i < 6; ++i) {
        points.at[i] = &scene.create(kSpawnPoints[i].name);
        points.at[i]->transform().setPosition(kSpawnPoints[i].at);
    }
    return points;
}

void wireDirector(game::waves::WaveDirector& d, const SpawnPoints& points, const GamePlayParts& parts) {
    d.spawnPosRightOne = points.at[0];
    d.SpawnPosRightTwo = points.at[1];
    d.spawnPosLeftOne = points.at[2];
    d.SpawnPosLeftTwo = points.at[3];
    d.bottlespawnPosOne = points.at[4];
    d.bottlespawnPosTwo = points.at[5];
    d.themeSt = parts.themeSoundTrack;
    d.bossSt = parts.bossSoundTrack;
    d.admobObj = parts.admobObj;
    d.YouWin = parts.youWin;
    d.WaveText = parts.waveText;
}

void buildDirectors(engine::Scene& scene, GamePlayParts& parts) {
    const DirectorObjects objects = buildShared(scene, parts);

    // Each copies its boss from the template of that name (scenes/prefabs/bosses.cpp).
    auto& spring = parts.WMSpringOneFloorObj->addComponent<game::WMSpringOneFloorTenwave>();
    wire(spring, objects, parts);
    spring.bossApref = engine::Prefab{"BossA"};

    auto& grave = parts.WMGraveOnefloorObj->addComponent<game::WMGraveOneFloorTenwave>();
    wire(grave, objects, parts);
    grave.batpos1 = objects.bats[0];
    grave.batpos2 = objects.bats[1];
    grave.batpos3 = objects.bats[2];
    grave.bossBpref = engine::Prefab{"BossB"};

    auto& winter = parts.WMWinterOnefloorObj->addComponent<game::WMWinterOneFloorTenwaves>();
    wire(winter, objects, parts);
    winter.bossCpref = engine::Prefab{"BossC"};
}

}  // namespace scenes::gameplay
