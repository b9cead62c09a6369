// The part of the level that makes every world's backdrop, held off: the level manager switches
// on the chosen level's. Each is a sky over the ground in its world's colours (a floor more for
// two floors), with its world's pictures in front.
#include "scenes/gameplay/backdrops.h"

#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/prefabs/hero_looks.h"

#include <vector>

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;

struct World {
    const char* oneFloor;   // the backdrop's name and its look's
    const char* twoFloors;
    Color sky, ground;
    void (*pictures)(GameObject& backdrop);
};
const World kWorlds[] = {
    {"BGSpringOneFloor", "BGSpringTwoFloors", kSpringSky, {0.3f, 0.6f, 0.25f, 1}, buildSpringDay},
    {"BGGraveOnefloor", "BGGraveTwofloors", {0.2f, 0.18f, 0.3f, 1}, {0.3f, 0.28f, 0.25f, 1}, buildGraveyard},
    {"BGWinterOnefloor", "BGWinterTwofloors", {0.75f, 0.85f, 0.95f, 1}, {0.92f, 0.95f, 1, 1}, buildGraveyard},
};

// Scenery stays where it is put: the cameras keep it in their backdrop pictures.
void still(GameObject& object, const std::string& look, int order) {
    prefabs::addLook(object, look, order);
    object.getComponent<engine::SpriteRenderer>()->setStill(true);
}

GameObject& backdrop(engine::Scene& scene, const char* name, int order) {
    GameObject& object = scene.create(name);
    still(object, name, order);
    object.setActive(false);
    return object;
}

}  // namespace

GameObject& picture(GameObject& backdrop, std::string name, engine::Vec2 at, const std::string& look, int order) {
    GameObject& object = backdrop.scene().create(std::move(name), &backdrop);
    object.transform().setPosition({at.x, at.y, 0});
    still(object, look, order);
    return object;
}

void buildBackdrops(engine::Scene& scene, GamePlayParts& parts) {
    GameObject** slots[][2] = {{&parts.BGSpringOneFloor, &parts.BGSpringTwoFloors},
                               {&parts.BGGraveOnefloor, &parts.BGGraveTwofloors},
                               {&parts.BGWinterOnefloor, &parts.BGWinterTwofloors}};
    for (int i = 0; i < 3; ++i) {
        const World& w = kWorlds[i];
        const std::vector<Shape> oneFloor = {Shape::rect({0, 2}, {60, 20}, w.sky), Shape::rect({0, -6}, {60, 4}, w.ground)};
        std::vector<Shape> twoFloors = oneFloor;
        twoFloors.push_back(Shape::rect({0, 2.5f}, {40, 0.6f}, w.ground));
        engine::Looks::define(w.oneFloor, oneFloor);
        engine::Looks::define(w.twoFloors, twoFloors);
        for (int floors = 0; floors < 2; ++floors) {
            GameObject& made = backdrop(scene, floors == 0 ? w.oneFloor : w.twoFloors, backdrop_order::kSky);
            w.pictures(made);
            *slots[i][floors] = &made;
        }
    }
    engine::Looks::define("AllTwofloorsBg", {Shape::rect({0, 2.2f}, {40, 0.2f}, {0.2f, 0.2f, 0.2f, 1})});
    parts.AllTwofloorsBg = &backdrop(scene, "AllTwofloorsBg", backdrop_order::kSky + 1);
}

}  // namespace scenes::gameplay
