// The graveyard of the Grave and Winter worlds: a moon over night hills, graves, crosses and
// dead trees, the crypt against the left wall and the mausoleum.
#include "engine/render/looks.h"
#include "scenes/gameplay/backdrops.h"
#include "scenes/gameplay/level_layout.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::Shape;

// Shapes are placed around the look's own origin, later ones over earlier ones. Looks that stand
// on the ground keep their foot at y = 0; the moon and the crypt are centred. The Grave and Winter
// backdrops, two each, run this four times per build with the same names and shapes.
void defineLooks() {
    using engine::Looks;
    Looks::define("moon", {Shape::circle({0, 0}, 1.1f, {0.95f, 0.93f, 0.8f, 1}),
                           Shape::circle({0.35f, 0.25f}, 0.25f, {0.85f, 0.83f, 0.7f, 1}),
                           Shape::circle({-0.3f, -0.35f}, 0.18f, {0.85f, 0.83f, 0.7f, 1})});
    // The origin is the ground's top: the first hill peaks at -1 + 6 / 2 = 2 above it and reaches
    // 4 below, behind the level's ground.
    Looks::define("hills", {Shape::ellipse({-14, -1}, {22, 6}, {0.13f, 0.16f, 0.2f, 1}),
                            Shape::ellipse({2, -1.5f}, {26, 5}, {0.11f, 0.14f, 0.18f, 1}),
                            Shape::ellipse({14, -0.8f}, {16, 6}, {0.13f, 0.16f, 0.2f, 1})});
    Looks::define("grave", {Shape::rect({0, 0.3f}, {0.6f, 0.6f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::ellipse({0, 0.6f}, {0.6f, 0.4f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::rect({0, 0.5f}, {0.06f, 0.3f}, {0.3f, 0.3f, 0.34f, 1}),
                            Shape::rect({0, 0.55f}, {0.22f, 0.06f}, {0.3f, 0.3f, 0.34f, 1})});
    Looks::define("cross", {Shape::rect({0, 0.5f}, {0.12f, 1.0f}, {0.4f, 0.3f, 0.22f, 1}),
                            Shape::rect({0, 0.72f}, {0.5f, 0.1f}, {0.4f, 0.3f, 0.22f, 1})});
    // The slab's top edge is at kCryptHeight / 2 + 0.01, so the drawn top stays level with the
    // block.
    Looks::define("crypt", {Shape::rect({0, 0}, {kCryptWidth, kCryptHeight}, {0.4f, 0.4f, 0.45f, 1}),
                            Shape::rect({0, kCryptHeight / 2 - 0.06f}, {kCryptWidth + 0.2f, 0.14f}, {0.5f, 0.5f, 0.55f, 1}),
                            Shape::rect({0.4f, -0.15f}, {0.5f, 0.7f}, {0.12f, 0.1f, 0.12f, 1}),
                            Shape::line({-1.1f, 0.1f}, {-0.5f, -0.3f}, 0.04f, {0.3f, 0.3f, 0.34f, 1})});
    const float h = kMausoleumSize.y;
    // Walls and roof follow kMausoleumSize, with the peak 0.4 above its height. Doorway and
    // pillars are fixed: the pillars reach x = 1.35, so a width under 3.1 would leave them
    // sticking out past the walls.
    Looks::define("mausoleum", {Shape::rect({0, h / 2 - 0.2f}, {kMausoleumSize.x - 0.4f, h - 0.4f}, {0.2f, 0.19f, 0.23f, 1}),
                                Shape::polygon({{0, h + 0.4f}, {-kMausoleumSize.x / 2, h - 0.4f}, {kMausoleumSize.x / 2, h - 0.4f}},
                                               {0.25f, 0.24f, 0.28f, 1}),
                                Shape::rect({0, 1.1f}, {1.6f, 2.2f}, {0.03f, 0.03f, 0.05f, 1}),
                                Shape::ellipse({0, 2.2f}, {1.6f, 0.9f}, {0.03f, 0.03f, 0.05f, 1}),
                                Shape::rect({-1.2f, 1.4f}, {0.3f, 2.8f}, {0.3f, 0.29f, 0.33f, 1}),
                                Shape::rect({1.2f, 1.4f}, {0.3f, 2.8f}, {0.3f, 0.29f, 0.33f, 1})});
    const Color bark{0.12f, 0.1f, 0.1f, 1};
    // The last twig starts on the right branch, which is at about y = 2.44 where x = 0.5; move
    // both together.
    Looks::define("deadtree", {Shape::rect({0, 1.3f}, {0.3f, 2.6f}, bark),
                               Shape::line({0, 2.0f}, {0.9f, 2.8f}, 0.12f, bark),
                               Shape::line({0, 1.6f}, {-0.8f, 2.3f}, 0.1f, bark),
                               Shape::line({0.5f, 2.45f}, {0.5f, 3.0f}, 0.07f, bark)});
}

// The look must be one defined above with its foot at y = 0, or it would float or sink.
struct Prop {
    const char* look;
    float x;  // standing on the ground
};
constexpr Prop kProps[] = {{"deadtree", -19}, {"grave", -16.5f}, {"cross", -13},    {"grave", -10.5f},
                           {"deadtree", -6},  {"grave", -2.5f},  {"cross", 0.5f},   {"grave", 4},
                           {"deadtree", 7.5f}, {"cross", 10},    {"grave", 12}};

}  // namespace

void buildGraveyard(engine::GameObject& backdrop) {
    defineLooks();
    picture(backdrop, "Moon", {-11, 3}, "moon", backdrop_order::kSkyLight);
    picture(backdrop, "Hills", {kGroundMidX, kGroundTop}, "hills", backdrop_order::kHills);
    // The plain kProps is the table above; the drawing order of the same name needs its namespace.
    for (const Prop& prop : kProps) picture(backdrop, "Scenery", {prop.x, kGroundTop}, prop.look, backdrop_order::kProps);
    picture(backdrop, "CryptFront", kCryptCentre, "crypt", backdrop_order::kLedge);
    // The order number decides the layer, not the call order: the mausoleum (-40) lies behind the
    // crypt (-30) though it is added later.
    picture(backdrop, "MausoleumFront", {kMausoleumX, kGroundTop}, "mausoleum", backdrop_order::kShelter);
}

}  // namespace scenes::gameplay
