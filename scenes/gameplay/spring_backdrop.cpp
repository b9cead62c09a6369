// The Spring world's day: a bright sky with the sun and clouds over green hills, trees, bushes and
// flowers, a mossy stone ledge where the crypt stands and a barn in the mausoleum's place.
#include "engine/render/looks.h"
#include "scenes/gameplay/backdrops.h"
#include "scenes/gameplay/level_layout.h"

#include <cmath>
#include <vector>

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// Shared by the plants and the ledge: kLeafLight is also the moss on the stone, so a change here
// recolours both.
constexpr Color kLeaf{0.2f, 0.52f, 0.2f, 1}, kLeafLight{0.36f, 0.68f, 0.26f, 1}, kBark{0.42f, 0.28f, 0.16f, 1};

void defineSky() {
    using engine::Looks;
    // The 4 extra units let the haze run 2 past each end of the ground when it is centred on the
    // ground's middle.
    const float width = kGroundRight - kGroundLeft + 4;
    // Bands from the backdrop's sky colour at the top of the view to a pale horizon behind the
    // hills, each over the one before, 0.75 units apart.
    std::vector<Shape> haze;
    constexpr Color kHorizon{0.8f, 0.92f, 0.98f, 1};
    constexpr int kBands = 8;
    constexpr float kBottom = -8;
    // Starts at 1 because band 0 would be the plain sky colour. Band 1 has t = 0.125 and its top
    // at 1.25; band 8 has t = 1, the full horizon colour, and its top at -4. Every band reaches
    // down to kBottom, so the order matters: a higher band added later would cover the lower ones.
    for (int i = 1; i <= kBands; ++i) {
        const float t = static_cast<float>(i) / kBands, top = 2.0f - 0.75f * static_cast<float>(i);
        const Color c{kSpringSky.r + (kHorizon.r - kSpringSky.r) * t, kSpringSky.g + (kHorizon.g - kSpringSky.g) * t,
                      kSpringSky.b + (kHorizon.b - kSpringSky.b) * t, 1};
        // A rectangle is given by its centre and full size: band 1 is centred at (1.25 - 8) / 2 =
        // -3.375 and is 9.25 tall.
        haze.push_back(Shape::rect({0, (top + kBottom) / 2}, {width, top - kBottom}, c));
    }
    Looks::define("springhaze", haze);
    std::vector<Shape> sun;
    const Color ray{1, 0.85f, 0.25f, 1};
    for (int i = 0; i < 12; ++i) {
        // The step is pi / 6, or 30 degrees, so twelve rays close the circle; i = 3 points
        // straight up. Each ray begins at 1.05, just outside the disc added after the loop, which
        // leaves a thin ring of sky between them.
        const float a = static_cast<float>(i) * 0.5235988f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        sun.push_back(Shape::line(dir * 1.05f, dir * 1.5f, 0.1f, ray));
    }
    sun.push_back(Shape::circle({0, 0}, 0.9f, {1, 0.88f, 0.3f, 1}));
    sun.push_back(Shape::circle({0, 0}, 0.7f, {1, 0.95f, 0.55f, 1}));
    Looks::define("sun", sun);
    const Color cloud{1, 1, 1, 0.95f};
    Looks::define("cloud", {Shape::ellipse({0, 0}, {2.6f, 0.7f}, cloud), Shape::circle({-0.5f, 0.25f}, 0.45f, cloud),
                            Shape::circle({0.3f, 0.35f}, 0.55f, cloud)});
    // The darker middle hill lies over the left one and under the right one, so the overlaps still
    // read as separate ridges.
    Looks::define("springhills", {Shape::ellipse({-14, -1}, {22, 6}, {0.47f, 0.74f, 0.36f, 1}),
                                  Shape::ellipse({2, -1.5f}, {26, 5}, {0.4f, 0.68f, 0.31f, 1}),
                                  Shape::ellipse({14, -0.8f}, {16, 6}, {0.47f, 0.74f, 0.36f, 1})});
}

// Each plant is drawn with its foot at y = 0, since buildSpringDay sets it down at the ground's
// top. The trunk, 2.2 tall and centred at 1.1, starts exactly there; moving a shape's base would
// make the plant float or sink.
void definePlants() {
    using engine::Looks;
    Looks::define("tree", {Shape::rect({0, 1.1f}, {0.35f, 2.2f}, kBark), Shape::circle({0, 2.7f}, 1.0f, kLeaf),
                           Shape::circle({-0.65f, 2.2f}, 0.7f, kLeaf), Shape::circle({0.65f, 2.25f}, 0.7f, kLeaf),
                           Shape::circle({0.2f, 3.0f}, 0.5f, kLeafLight)});
    Looks::define("bush", {Shape::ellipse({0, 0.35f}, {1.6f, 0.8f}, kLeaf),
                           Shape::ellipse({0.3f, 0.5f}, {0.9f, 0.55f}, kLeafLight)});
    std::vector<Shape> flowers;
    const Color petals[] = {{0.95f, 0.3f, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {1, 1, 1, 1}, {0.85f, 0.45f, 0.9f, 1}};
    for (int i = 0; i < 5; ++i) {
        // Five stems from x = -0.8 to 0.8, with heights cycling through 0.3, 0.42 and 0.54. The
        // four petal colours wrap round too, so the fifth flower has the first one's red.
        const float x = -0.8f + 0.4f * static_cast<float>(i), h = 0.3f + 0.12f * static_cast<float>(i % 3);
        flowers.push_back(Shape::line({x, 0}, {x, h}, 0.04f, kLeaf));
        flowers.push_back(Shape::circle({x, h}, 0.1f, petals[i % 4]));
        flowers.push_back(Shape::circle({x, h}, 0.04f, {1, 0.95f, 0.4f, 1}));
    }
    Looks::define("flowers", flowers);
}

// The crypt's block as a mossy stone bank, and the mausoleum as a barn with its doors open on
// the dark inside.
void defineShelters() {
    using engine::Looks;
    const Vec2 l{kCryptWidth, kCryptHeight};
    // Centred on its origin, unlike the plants and the barn, because it is placed by the crypt's
    // centre. The first rectangle shows through as the joints: the two lower stones are each 0.08
    // short of half the width, which leaves a 0.08 gap between them and 0.04 at the outer edges.
    // The moss overhangs by 0.05 on either side and rises 0.02 above the stone.
    Looks::define("springledge",
                  {Shape::rect({0, 0}, l, {0.52f, 0.5f, 0.47f, 1}),
                   Shape::rect({-l.x / 4, -l.y / 4}, {l.x / 2 - 0.08f, l.y / 2 - 0.08f}, {0.6f, 0.58f, 0.54f, 1}),
                   Shape::rect({l.x / 4, -l.y / 4}, {l.x / 2 - 0.08f, l.y / 2 - 0.08f}, {0.57f, 0.55f, 0.51f, 1}),
                   Shape::rect({0, l.y / 4 - 0.05f}, {l.x - 0.08f, l.y / 3}, {0.56f, 0.54f, 0.5f, 1}),
                   Shape::rect({0, l.y / 2 - 0.06f}, {l.x + 0.1f, 0.16f}, kLeafLight),
                   Shape::circle({-0.9f, l.y / 2 + 0.05f}, 0.07f, {1, 0.85f, 0.2f, 1}),
                   Shape::circle({0.6f, l.y / 2 + 0.05f}, 0.07f, {0.95f, 0.3f, 0.35f, 1})});
    const Vec2 s = kMausoleumSize;
    const Color wall{0.7f, 0.22f, 0.18f, 1}, trim{0.95f, 0.93f, 0.88f, 1};
    // Stands on y = 0 and is painted back to front. The walls end at s.y - 0.4, where the roof
    // begins, and the eaves reach 0.2 past them on each side. The dark opening is 0.2 narrower and
    // lower than its trim, so a frame of the trim stays visible.
    Looks::define("barn", {Shape::rect({0, s.y / 2 - 0.2f}, {s.x - 0.4f, s.y - 0.4f}, wall),
                           Shape::polygon({{0, s.y + 0.4f}, {-s.x / 2, s.y - 0.4f}, {s.x / 2, s.y - 0.4f}},
                                          {0.45f, 0.2f, 0.15f, 1}),
                           Shape::rect({0, 1.15f}, {1.8f, 2.4f}, trim),
                           Shape::rect({0, 1.1f}, {1.6f, 2.2f}, {0.1f, 0.07f, 0.05f, 1}),
                           Shape::circle({0, s.y - 0.9f}, 0.3f, trim),
                           Shape::circle({0, s.y - 0.9f}, 0.22f, {0.1f, 0.07f, 0.05f, 1})});
}

// The look has to be one of the names definePlants registers. No height is kept, because every
// plant goes to kGroundTop.
struct Plant {
    const char* look;
    float x;  // standing on the ground
};
// Clear of the ledge (x -22.6 to -19.6) and the barn (5.8 to 9.2).
constexpr Plant kPlants[] = {{"flowers", -18},  {"tree", -16},   {"bush", -13},     {"flowers", -11},
                             {"flowers", -7.5f}, {"tree", -5},   {"flowers", -3},   {"bush", -1.5f},
                             {"flowers", 0.5f}, {"tree", 2},     {"flowers", 3.5f}, {"bush", 4.8f},
                             {"flowers", 10},   {"tree", 11.5f}, {"flowers", 12.8f}};
// Below the wave display at the top of the view.
constexpr Vec2 kClouds[] = {{-17, 1.9f}, {-6.5f, 1.5f}, {5, 2.0f}};

}  // namespace

// Defines the looks first, then places them by name, so a name must match in both places. Depth
// comes from the backdrop_order value given with each picture. The clouds share one object name
// and so do the plants, so a name alone does not pick out one of them.
void buildSpringDay(engine::GameObject& backdrop) {
    defineSky();
    definePlants();
    defineShelters();
    picture(backdrop, "Horizon", {kGroundMidX, 1}, "springhaze", backdrop_order::kSky);
    picture(backdrop, "Sun", {-11, 3}, "sun", backdrop_order::kSkyLight);
    for (Vec2 at : kClouds) picture(backdrop, "Cloud", at, "cloud", backdrop_order::kClouds);
    picture(backdrop, "Hills", {kGroundMidX, kGroundTop}, "springhills", backdrop_order::kHills);
    for (const Plant& plant : kPlants)
        picture(backdrop, "Scenery", {plant.x, kGroundTop}, plant.look, backdrop_order::kProps);
    picture(backdrop, "Ledge", kCryptCentre, "springledge", backdrop_order::kLedge);
    picture(backdrop, "Barn", {kMausoleumX, kGroundTop}, "barn", backdrop_order::kShelter);
}

}  // namespace scenes::gameplay
