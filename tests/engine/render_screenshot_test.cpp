// What the off-screen renderer draws: world shapes under the camera (tint, mirroring, sorting,
// hiding) and the UI over them, read back pixel by pixel.

#include "render_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

using namespace engine;
using rendertest::pixel;
using rendertest::Rgb;

namespace {

// The tests set colour channels to 0 or 1, which read back as exactly 0 or 255, so the probes can
// compare for equality with no tolerance. A colour such as 0.5 would bring rounding into the
// expected values.
const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255},
    kCyan{0, 255, 255}, kMagenta{255, 0, 255}, kBlack{0, 0, 0};

class ScreenshotTest : public rendertest::SceneTest {
protected:
    // The base SetUp clears the looks, so it has to run first; looks defined before it would be
    // gone by the time a sprite asked for them.
    void SetUp() override {
        SceneTest::SetUp();
        Looks::define("Box", {Shape::rect({0, 0}, {2, 2}, {1, 0, 0, 1})});
        Looks::define("White", {Shape::rect({0, 0}, {1, 1}, {1, 1, 1, 1})});
        // Yellow on its left, green on its right: shows which way it faces.
        Looks::define("Flag", {Shape::rect({-0.5f, 0}, {1, 1}, {1, 1, 0, 1}), Shape::rect({0.5f, 0}, {1, 1}, {0, 1, 0, 1})});
    }

    // The object takes the name of its look, so several sprites in one test share a name. Tests go
    // on through the returned reference instead of searching the scene by name.
    SpriteRenderer& sprite(const std::string& look, Vec3 at, int order = 0) {
        GameObject& object = scene.create(look);
        object.transform().setPosition(at);
        auto& s = object.addComponent<SpriteRenderer>();
        s.setLook(look);
        s.setSortingOrder(order);
        return s;
    }
    // World point to the camera's pixel (camera at the origin, 72 pixels per unit).
    static std::pair<int, int> at(float x, float y) { return {640 + static_cast<int>(x * 72), 360 - static_cast<int>(y * 72)}; }
};

// One picture holds all the cases, so each shape has its own patch of the view and a probe must
// fall well inside the shape it checks. The flag turned at (-4, -2) swaps its halves about x = -4:
// yellow moves from -5..-4 to -4..-3.
TEST_F(ScreenshotTest, ShapesUnderTheCameraAndTheInterfaceOverThem) {
    addCamera();
    sprite("Box", {3, 0, 0});
    sprite("Flag", {-4, 2, 0});
    sprite("Flag", {-4, -2, 0}).transform().setTurned(true);
    sprite("Flag", {-7, -1, 0}).setFlipX(true);
    sprite("White", {6, 3, 0}).setColor({0, 1, 1, 1});
    // The white square lies wholly within the box made after it. If creation order decided, the
    // box would cover it and the probe at (0, 3) would read red.
    sprite("White", {0, 3, 0}, 2);
    sprite("Box", {0, 3, 0}, 1);  // made later but sorted below
    sprite("Box", {-1, -3, 0}).setVisible(false);
    auto& tinted = sprite("White", {5, -3, 0});
    tinted.setColor({1, 0, 0, 1});
    tinted.setColor({1, 0, 1, 1});  // the last write is drawn

    GameObject& canvasObject = scene.create("Canvas");
    canvasObject.addComponent<Canvas>();
    GameObject& panelObject = scene.create("Panel", &canvasObject);
    auto& panel = panelObject.addComponent<Panel>();
    panel.setColor({1, 0, 1, 1});
    // Canvas units match pixels in this picture, so 216 = 3 x 72 puts the panel's centre on the
    // box's centre at x = 856. The panel spans 826..886 and the box 784..928, which leaves red
    // showing on both sides.
    panel.setAnchoredPosition({216, 0});  // over the right half of the box at (3, 0)
    panel.setSize({60, 60});
    GameObject& barObject = scene.create("Bar", &canvasObject);
    auto& bar = barObject.addComponent<Image>();
    bar.setAnchor({0, 0});
    bar.setPivot({0, 0});
    // Measured up from the bottom-left corner, the bar covers screen x 100..300 and y 580..620. A
    // fill of one half ends at x = 200, between the probes at 150 and 250.
    bar.setAnchoredPosition({100, 100});
    bar.setSize({200, 40});
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillAmount(0.5f);
    GameObject& ringObject = scene.create("Ring", &canvasObject);
    auto& ring = ringObject.addComponent<Image>();
    ring.setColor({0, 1, 0, 1});
    ring.setAnchor({1, 0});
    ring.setPivot({1, 0});
    ring.setAnchoredPosition({-100, 100});
    ring.setSize({100, 100});  // screen 1080..1180 x 520..620, centre (1130, 570)
    ring.setFillMethod(FillMethod::Radial);
    // Both neighbouring quarters are probed as well, so a fill that starts at another angle or
    // sweeps the other way fails.
    ring.setFillAmount(0.25f);  // the top-right quarter

    runFrames(1);
    SurfacePtr shot = renderOffscreen(scene);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);

    struct Probe {
        const char* what;
        std::pair<int, int> where;
        Rgb expected;
    };
    // Probes are picture pixels with y growing downwards. For example at(2.3f, 0) gives 640 + 165
    // = 805 and 360, inside the box but left of the panel, and at(0.8f, 3) falls beyond the white
    // square's half width of 0.5 but within the box's 1.
    const Probe probes[] = {
        {"background", {20, 700}, kBlue},
        {"box left of the panel", at(2.3f, 0), kRed},
        {"panel over the box", at(3, 0), kMagenta},
        {"flag's left", at(-4.5f, 2), kYellow},
        {"flag's right", at(-3.5f, 2), kGreen},
        {"turned flag's left", at(-4.5f, -2), kGreen},
        {"turned flag's right", at(-3.5f, -2), kYellow},
        {"flipped flag's left", at(-7.5f, -1), kGreen},
        {"tinted white", at(6, 3), kCyan},
        {"higher sorting order on top", at(0, 3), kWhite},
        {"lower order shows around it", at(0.8f, 3), kRed},
        {"hidden sprite", at(-1, -3), kBlue},
        {"last tint", at(5, -3), kMagenta},
        {"filled half of the bar", {150, 600}, kWhite},
        {"empty half of the bar", {250, 600}, kBlue},
        {"radial fill, top right", {1150, 550}, kGreen},
        {"radial fill, top left", {1110, 550}, kBlue},
        {"radial fill, bottom right", {1150, 590}, kBlue},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(shot.get(), p.where.first, p.where.second), p.expected) << p.what;
}

TEST_F(ScreenshotTest, CamerasDrawIntoTheirViewportsAndNothingMeansBlack) {
    {
        // With no camera in the scene the call still hands back a surface, filled with black, and
        // not a null pointer.
        SurfacePtr empty = renderOffscreen(scene);
        ASSERT_TRUE(empty);
        EXPECT_EQ(pixel(empty.get(), 640, 360), kBlack);
    }
    // Viewports are fractions of the picture, so this camera fills x 0..640 and the other
    // 640..1280. The second looks at x = 100, which lands in the middle of its half at pixel 960;
    // the sprite there is 72 pixels wide, so the probe at (900, 100) sees plain background.
    Camera& left = addCamera({0, 0, 0}, {1, 0, 0, 1});
    left.setViewport({0, 0, 0.5f, 1});
    Camera& right = addCamera({100, 0, 0}, {0, 1, 0, 1});
    right.setViewport({0.5f, 0, 0.5f, 1});
    sprite("White", {100, 0, 0});  // only the right camera looks there
    SurfacePtr shot = renderOffscreen(scene);
    EXPECT_EQ(pixel(shot.get(), 320, 360), kRed);
    EXPECT_EQ(pixel(shot.get(), 900, 100), kGreen);
    EXPECT_EQ(pixel(shot.get(), 960, 360), kWhite);
}

TEST_F(ScreenshotTest, TextIsDrawnInTheWorldAndOnTheCanvas) {
    addCamera({0, 0, 0}, {0, 0, 0, 1});
    GameObject& tag = scene.create("Tag");
    tag.transform().setPosition({-4, 0, 0});
    auto& label = tag.addComponent<TextRenderer>();
    label.setLineHeight(1.0f);
    label.setText("WWWW");

    GameObject& canvasObject = scene.create("Canvas");
    canvasObject.addComponent<Canvas>();
    GameObject& textObject = scene.create("Title", &canvasObject);
    auto& text = textObject.addComponent<Text>();
    text.setAnchor({1, 1});
    text.setPivot({1, 1});
    text.setSize({400, 100});
    text.setFontSize(60);
    text.setText("سلام 123");

    SurfacePtr shot = renderOffscreen(scene);
    // Counts bright pixels in a rectangle whose right and bottom edges are excluded. The
    // background is black, so the red channel alone tells text from background, and a count does
    // not depend on the exact glyph shapes.
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixel(shot.get(), x, y).r > 128) ++count;
        return count;
    };
    // World x = -4 is pixel 640 - 288 = 352. The title's box is 400 x 100 in the top-right corner,
    // hence x 880..1280 and y 0..100; the last rectangle lies away from both texts and must stay
    // dark.
    EXPECT_GT(lit(640 - 288 - 150, 360 - 40, 640 - 288 + 150, 360 + 40), 200);  // around (-4, 0)
    EXPECT_GT(lit(880, 0, 1280, 100), 200);
    EXPECT_EQ(lit(500, 500, 800, 700), 0);
}

TEST_F(ScreenshotTest, ScreenshotFileIsAPngOfTheView) {
    addCamera({0, 0, 0}, {0, 1, 0, 1});
    // The process id keeps test processes running at the same time from writing over each other's
    // file.
    auto path = std::filesystem::temp_directory_path() / ("render_shot_" + std::to_string(::getpid()) + ".png");
    // An empty string means success; otherwise the string carries the error, as the unwritable
    // path at the end shows.
    ASSERT_EQ(saveScreenshot(scene, path.string()), "");
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    EXPECT_EQ(pixel(loaded, 10, 10), kGreen);
    // IMG_Load returns a raw surface that the caller owns, so it is freed by hand here, unlike the
    // SurfacePtr shots.
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    EXPECT_NE(saveScreenshot(scene, "/nonexistent-folder/shot.png"), "");
}

}  // namespace
