// The still scenery a camera keeps in a backdrop picture: drawn as if live, painted once while
// nothing changes, painted again for every change that shows.

#include "render_fixture.h"

#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"

#include <functional>
#include <memory>

using namespace engine;
using rendertest::pixel;
using rendertest::Rgb;

namespace {

const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kGrey{128, 128, 128},
    kBlack{0, 0, 0};

// A small level of its own for each case, drawn by one software renderer kept from frame to
// frame, as a window without a graphics card has.
class BackdropTest : public rendertest::SceneTest {
public:
    void SetUp() override {
        SceneTest::SetUp();
        Looks::define("Sky", {Shape::rect({0, 0}, {60, 20}, {0.5f, 0.5f, 0.5f, 1})});
        Looks::define("Red", {Shape::rect({0, 0}, {2, 2}, {1, 0, 0, 1})});
        Looks::define("Green", {Shape::rect({0, 0}, {2, 2}, {0, 1, 0, 1})});
        Looks::define("White", {Shape::rect({0, 0}, {1, 1}, {1, 1, 1, 1})});
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, View::kWidth, View::kHeight, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        painter_ = std::make_unique<Painter>(renderer_);
    }
    void TearDown() override {
        painter_.reset();
        level_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SceneTest::TearDown();
    }

    SpriteRenderer& sprite(const std::string& look, Vec3 at, int order, bool still) {
        GameObject& object = level_->create(look);
        object.transform().setPosition(at);
        auto& s = object.addComponent<SpriteRenderer>();
        s.setLook(look);
        s.setSortingOrder(order);
        s.setStill(still);
        return s;
    }
    // The level in small: a grey sky, a red prop and a green prop kept still, a white sprite
    // that moves sorted above them.
    void buildLevel() {
        level_ = std::make_unique<Scene>("Level");
        GameObject& eye = level_->create("Camera");
        eye.transform().setPosition({0, 0, -10});
        camera_ = &eye.addComponent<Camera>();
        sky_ = &sprite("Sky", {0, 0, 0}, -100, true);
        red_ = &sprite("Red", {-3, 0, 0}, -50, true);
        green_ = &sprite("Green", {3, 0, 0}, -50, true);
        mover_ = &sprite("White", {-3, 0, 0}, 0, false);
    }
    void draw() {
        level_->system<RenderSystem>().draw(*painter_);
        SDL_RenderPresent(renderer_);
    }
    // The colour at world point (x, y) as the camera shows it now.
    Rgb at(float x, float y) const {
        const Vec2 p = camera_->worldToScreen({x, y});
        return pixel(surface_, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    long painted() const { return painter_->picturesPainted(); }
    // Pixels that differ from the same frame drawn with nothing kept still.
    int differencesFromLive() {
        std::vector<Uint32> kept(static_cast<Uint32*>(surface_->pixels),
                                 static_cast<Uint32*>(surface_->pixels) + View::kWidth * View::kHeight);
        std::vector<SpriteRenderer*> still;
        for (auto* s : {sky_, red_, green_})
            if (s->still()) still.push_back(s);
        for (auto* s : still) s->setStill(false);
        draw();
        int differ = 0;
        const auto* live = static_cast<const Uint32*>(surface_->pixels);
        // The fourth byte of each pixel is unused.
        for (size_t i = 0; i < kept.size(); ++i) differ += ((kept[i] ^ live[i]) & 0x00FFFFFFu) != 0;
        for (auto* s : still) s->setStill(true);
        return differ;
    }

    std::unique_ptr<Scene> level_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    Camera* camera_ = nullptr;
    SpriteRenderer *sky_ = nullptr, *red_ = nullptr, *green_ = nullptr, *mover_ = nullptr;
};

TEST_F(BackdropTest, StillSceneryIsPaintedOnceAndShowsAsIfDrawnLiveWhileTheCameraAndOthersMove) {
    buildLevel();
    draw();
    EXPECT_EQ(painted(), 1);
    EXPECT_EQ(at(-3, 0.8f), kRed);
    EXPECT_EQ(at(-3, 0), kWhite) << "the moving sprite is drawn over the picture";
    EXPECT_EQ(at(3, 0), kGreen);
    EXPECT_EQ(at(0, 3), kGrey);
    EXPECT_LT(differencesFromLive(), 200) << "at most a pixel's row along some edges";

    // A second's walk of the camera and the white sprite, within the picture's reach.
    for (int i = 1; i <= 60; ++i) {
        camera_->transform().setPosition({i * 0.1f, i * 0.02f, -10});
        mover_->transform().setPosition({-3 + i * 0.1f, 0, 0});
        draw();
    }
    EXPECT_EQ(painted(), 1);
    EXPECT_EQ(at(-2.5f, 0.8f), kRed);
    EXPECT_EQ(at(3, -0.8f), kGreen);
    EXPECT_EQ(at(3, 0), kWhite);
    EXPECT_EQ(at(-2.5f, 0), kRed) << "where the white sprite was";
    EXPECT_LT(differencesFromLive(), 200);
}

struct ChangeRow {
    const char* what;
    std::function<void(BackdropTest&)> change;
    float x, y;  // a world point that shows the change
    Rgb shows;
};

TEST_F(BackdropTest, EveryChangeThatShowsPaintsThePictureAgainOnce) {
    const ChangeRow rows[] = {
        {"a still sprite moved", [](BackdropTest& t) { t.red_->transform().setPosition({-6, 0, 0}); }, -6, 0.8f, kRed},
        {"a still sprite tinted", [](BackdropTest& t) { t.green_->setColor({0, 0, 0, 1}); }, 3, 0, kBlack},
        {"a still sprite hidden", [](BackdropTest& t) { t.green_->setVisible(false); }, 3, 0, kGrey},
        {"a still sprite switched off", [](BackdropTest& t) { t.green_->gameObject().setActive(false); }, 3, 0, kGrey},
        {"a still sprite's look changed", [](BackdropTest& t) { t.green_->setLook("Red"); }, 3, 0, kRed},
        {"a look redefined", [](BackdropTest&) { Looks::define("Green", {Shape::rect({0, 0}, {2, 2}, {1, 1, 1, 1})}); },
         3, 0, kWhite},
        {"a still sprite added", [](BackdropTest& t) { t.sprite("Red", {0, 3, 0}, -50, true); }, 0, 3, kRed},
        {"the camera's background", [](BackdropTest& t) {
             t.sky_->gameObject().setActive(false);
             t.camera_->setBackground({0, 0, 1, 1});
         }, 0, 3, kBlue},
        {"the camera zoomed", [](BackdropTest& t) { t.camera_->setOrthographicSize(8); }, 3, 0, kGreen},
        {"the camera beyond the picture's reach", [](BackdropTest& t) {
             t.camera_->transform().setPosition({25, 0, -10});
         }, 25, 0, kGrey},
    };
    for (const ChangeRow& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        buildLevel();
        camera_->setBackground({1, 1, 1, 1});
        draw();
        draw();
        ASSERT_EQ(painted(), 1);
        row.change(*this);
        draw();
        EXPECT_EQ(painted(), 2);
        EXPECT_EQ(at(row.x, row.y), row.shows);
        draw();
        EXPECT_EQ(painted(), 2) << "nothing changed since";
        EXPECT_LT(differencesFromLive(), 300);
    }
}

TEST_F(BackdropTest, OnlyStillRenderersDrawnBeforeAnyOtherGoIntoThePicture) {
    buildLevel();
    // A moving sprite sorted between the sky and the props: the props above it are drawn live.
    SpriteRenderer& between = sprite("White", {3, 0.5f, 0}, -70, false);
    draw();
    EXPECT_EQ(at(3, 0.5f), kGreen) << "the green prop, drawn live, covers the sprite below it";
    between.transform().setPosition({3.4f, 0.5f, 0});
    green_->setColor({0, 0, 0, 1});
    draw();
    EXPECT_EQ(at(3, 0), kBlack) << "a live prop shows its change at once";
    EXPECT_EQ(painted(), 1) << "only the sky is kept, and it did not change";
    EXPECT_LT(differencesFromLive(), 200);
}

TEST_F(BackdropTest, ACameraThatDoesNotClearDrawsItsSceneryLive) {
    buildLevel();
    camera_->setClears(false);
    draw();
    draw();
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(at(-3, 0.8f), kRed);
    EXPECT_EQ(at(0, 3), kGrey);
}

}  // namespace
