// The Grave and Winter wave directors on their objects, with the spawn points on the ground, the
// bat positions over the Grave level, the wave display, the music, and the level end's applause,
// closing music, ad offer, fireworks and win panel. Objects an earlier part made are reused.
#include "scenes/gameplay/gameplay_builder.h"

#include "engine/audio/music.h"
#include "engine/render/looks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <functional>

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

struct Point {
    const char* name;
    Vec3 at;
};
// Just above the ground (its top is at y = -3), inside the end walls at x = -22.6 and 13.9.
constexpr Point kSpawnPoints[] = {
    {"spawnPosRightOne", {9, -2.5f, 0}},    {"SpawnPosRightTwo", {12.5f, -2.5f, 0}},
    {"spawnPosLeftOne", {-17, -2.5f, 0}},   {"SpawnPosLeftTwo", {-21, -2.5f, 0}},
    {"bottlespawnPosOne", {-7, -2.5f, 0}},  {"bottlespawnPosTwo", {3, -2.5f, 0}},
};
// In the sky over the graves, clear of the wave display at the top of the view.
constexpr Point kBatPoints[] = {{"batpos1", {-15, 1.6f, 0}}, {"batpos2", {-3, 2.0f, 0}}, {"batpos3", {8, 1.5f, 0}}};

// What both directors are wired to.
struct DirectorObjects {
    Handle<GameObject> spawn[6];  // in the order of kSpawnPoints
    Handle<GameObject> bats[3];
    Handle<GameObject> themeSt, bossSt, clapping, finalmusic, admobObj, allskyrocket, YouWin;
    Handle<engine::Text> waveText, waveCount;
};

GameObject& madeOr(GameObject*& slot, const std::function<GameObject&()>& make) {
    if (!slot) slot = &make();
    return *slot;
}

GameObject& music(engine::Scene& scene, const char* name, bool playing) {
    GameObject& object = scene.create(name);
    object.addComponent<engine::Music>();  // its clip is named after the object
    object.setActive(playing);
    return object;
}

template <class Element>
Element& uiChild(engine::Scene& scene, GameObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject& object = scene.create(name, &parent);
    auto& element = object.addComponent<Element>();
    element.setAnchor(anchor);
    element.setPivot(anchor);
    element.setAnchoredPosition(offset);
    element.setSize(size);
    return element;
}

engine::Text& text(engine::Scene& scene, GameObject& parent, const char* name, std::string value, Vec2 anchor,
                   Vec2 offset, Vec2 size, int fontSize) {
    auto& t = uiChild<engine::Text>(scene, parent, name, anchor, offset, size);
    t.setText(std::move(value));
    t.setFontSize(fontSize);
    return t;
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
    for (int i = 0; i < 6; ++i) {
        o.spawn[i] = &scene.create(kSpawnPoints[i].name);
        o.spawn[i]->transform().setPosition(kSpawnPoints[i].at);
    }
    for (int i = 0; i < 3; ++i) {
        o.bats[i] = &scene.create(kBatPoints[i].name);
        o.bats[i]->transform().setPosition(kBatPoints[i].at);
    }

    GameObject& canvas = madeOr(parts.canvas, [&]() -> GameObject& {
        GameObject& made = scene.create("Canvas");
        made.addComponent<engine::Canvas>();
        return made;
    });
    GameObject& display = madeOr(parts.displayWave, [&]() -> GameObject& {
        return uiChild<engine::Panel>(scene, canvas, "displayWave", {0.5f, 1}, {0, -40}, {300, 56}).gameObject();
    });
    o.waveText = &text(scene, display, "WaveText", "", {0, 0.5f}, {12, 0}, {200, 48}, 28);
    o.waveCount = &text(scene, display, "currentlevelwavestxt", "-", {1, 0.5f}, {-12, 0}, {70, 48}, 28);
    o.waveText->setAlignment(engine::HAlign::Left);
    o.waveText->setBestFit(12);  // the long remarks of the fifty-wave levels
    o.waveCount->setAlignment(engine::HAlign::Right);

    o.themeSt = &madeOr(parts.themeSoundTrack, [&]() -> GameObject& { return music(scene, "ThemeSoundTrack", true); });
    o.bossSt = &madeOr(parts.bossSoundTrack, [&]() -> GameObject& { return music(scene, "BossSoundTrack", false); });
    o.clapping = &music(scene, "clapping", false);
    o.finalmusic = &music(scene, "finalmusic", false);

    o.admobObj = &madeOr(parts.admobObj, [&]() -> GameObject& {
        auto& panel = uiChild<engine::Panel>(scene, canvas, "admobObj", {0.5f, 0}, {0, 20}, {360, 60});
        text(scene, panel.gameObject(), "admobtxt", "Watch a video for free coins", {0.5f, 0.5f}, {0, 0}, {340, 50},
             20);
        panel.gameObject().setActive(false);
        return panel.gameObject();
    });
    defineLooks();
    auto& rockets = uiChild<engine::Image>(scene, canvas, "allskyrocket", {0.5f, 1}, {0, -60}, {900, 300});
    rockets.setLook("allskyrocket");
    rockets.setColor({1, 1, 1, 1});
    rockets.setRaycastTarget(false);
    rockets.gameObject().setActive(false);
    o.allskyrocket = &rockets.gameObject();
    o.YouWin = &madeOr(parts.youWin, [&]() -> GameObject& {
        auto& panel = uiChild<engine::Panel>(scene, canvas, "YouWin", {0.5f, 0.5f}, {0, 0}, {520, 260});
        text(scene, panel.gameObject(), "wintxt", "Welldone!", {0.5f, 0.5f}, {0, 0}, {480, 80}, 36);
        panel.gameObject().setActive(false);
        return panel.gameObject();
    });
    return o;
}

// Fields both directors have, whatever their order.
template <class D>
void wire(D& d, const DirectorObjects& o) {
    d.spawnPosRightOne = o.spawn[0];
    d.SpawnPosRightTwo = o.spawn[1];
    d.spawnPosLeftOne = o.spawn[2];
    d.SpawnPosLeftTwo = o.spawn[3];
    d.bottlespawnPosOne = o.spawn[4];
    d.bottlespawnPosTwo = o.spawn[5];
    d.themeSt = o.themeSt;
    d.bossSt = o.bossSt;
    d.clapping = o.clapping;
    d.finalmusic = o.finalmusic;
    d.admobObj = o.admobObj;
    d.allskyrocket = o.allskyrocket;
    d.YouWin = o.YouWin;
    d.WaveText = o.waveText;
    d.currentlevelwavestxt = o.waveCount;
}

GameObject& directorObject(engine::Scene& scene, GameObject*& slot, const char* name) {
    return madeOr(slot, [&]() -> GameObject& {
        GameObject& made = scene.create(name);
        made.setActive(false);  // until the level manager switches the chosen world's on
        return made;
    });
}

}  // namespace

void buildDirectors(engine::Scene& scene, GamePlayParts& parts) {
    const DirectorObjects objects = buildShared(scene, parts);

    auto& grave = directorObject(scene, parts.WMGraveOnefloorObj, "WMGraveOnefloorObj")
                      .addComponent<game::WMGraveOneFloorTenwave>();
    wire(grave, objects);
    grave.batpos1 = objects.bats[0];
    grave.batpos2 = objects.bats[1];
    grave.batpos3 = objects.bats[2];
    grave.bossBpref = engine::Prefab{"BossB"};  // a boss wave spawns nothing until the template exists

    auto& winter = directorObject(scene, parts.WMWinterOnefloorObj, "WMWinterOnefloorObj")
                       .addComponent<game::WMWinterOneFloorTenwaves>();
    wire(winter, objects);
    winter.bossCpref = engine::Prefab{"BossC"};
}

}  // namespace scenes::gameplay
