// Keys and axes: held keys steer "Horizontal" whoever pressed them, SDL keys map to the
// engine's names, and a gamepad's stick and d-pad become an axis value.

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};

TEST_F(InputTest, HeldKeysSteerTheHorizontalAxis) {
    struct Case {
        std::vector<std::string> held;
        float horizontal;
    };
    const Case cases[] = {
        {{}, 0}, {{"Right"}, 1}, {{"D"}, 1}, {{"Left"}, -1}, {{"A"}, -1},
        {{"Left", "Right"}, 0}, {{"A", "Right"}, 0}, {{"Left", "A"}, -1}, {{"Space"}, 0},
    };
    for (const Case& c : cases) {
        Input::reset();
        for (auto& key : c.held) Input::pressKey(key);
        EXPECT_EQ(Input::axis("Horizontal"), c.horizontal) << (c.held.empty() ? "none" : c.held[0]);
    }
    Input::reset();
    Input::pressKey("Right");
    Input::setAxis("Horizontal", "joystick", -0.4f);
    EXPECT_EQ(Input::axis("Horizontal"), 1);  // the strongest source counts
    Input::releaseKey("Right");
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), -0.4f);

    Input::setAxis("Horizontal", "joystick", 0);
    Input::tapKey("Left");  // a script's tap: one frame
    EXPECT_EQ(Input::axis("Horizontal"), -1);
    EXPECT_TRUE(Input::keyDown("Left"));
    Input::beginFrame();
    EXPECT_EQ(Input::axis("Horizontal"), 0);
    EXPECT_TRUE(Input::keyUp("Left"));
}

TEST(SdlInput, KeysMapToTheEngineNames) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_a, "A"}, {SDLK_z, "Z"}, {SDLK_0, "0"}, {SDLK_9, "9"}, {SDLK_SPACE, "Space"},
        {SDLK_LEFT, "Left"}, {SDLK_RIGHT, "Right"}, {SDLK_UP, "Up"}, {SDLK_DOWN, "Down"},
        {SDLK_ESCAPE, "Escape"}, {SDLK_AC_BACK, "Escape"}, {SDLK_RETURN, "Return"}, {SDLK_KP_ENTER, "Return"},
        {SDLK_F11, "F11"}, {SDLK_KP_7, "7"}, {SDLK_BACKSPACE, "Backspace"}, {SDLK_LSHIFT, ""}, {SDLK_COMMA, ""},
    };
    for (auto [key, name] : cases) EXPECT_EQ(keyNameFor(key), name) << name;
}

TEST(SdlInput, GamepadStickAndDpadGiveTheAxis) {
    struct Case {
        int16_t stick;
        bool left, right;
        float axis;
    };
    const Case cases[] = {
        {0, false, false, 0},       {32767, false, false, 1},  {-32768, false, false, -1},
        {6000, false, false, 0},    // inside the dead zone
        {-5000, false, true, 1},    // the d-pad wins over the stick
        {20000, true, false, -1},   {20000, true, true, (20000 / 32767.0f - 0.25f) / 0.75f},
    };
    for (const Case& c : cases) EXPECT_NEAR(gamepadAxis(c.stick, c.left, c.right), c.axis, 1e-5) << c.stick;
}

}  // namespace
