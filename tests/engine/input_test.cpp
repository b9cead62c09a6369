// Keys and axes: held keys steer "Horizontal" whoever pressed them and each player's axis from
// its half of the keyboard, gamepads take seats by connection order, SDL keys map to the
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
        float playerOne, playerTwo;  // each player's half of the keyboard
    };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{"Right"}, 1, 0, 1},
        {{"D"}, 1, 1, 0},
        {{"Left"}, -1, 0, -1},
        {{"A"}, -1, -1, 0},
        {{"Left", "Right"}, 0, 0, 0},
        {{"A", "Right"}, 0, -1, 1},
        {{"Left", "A"}, -1, -1, -1},
        {{"Space"}, 0, 0, 0},
        {{"W", "Up", "F", "J"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Input::reset();
        for (auto& key : c.held) Input::pressKey(key);
        SCOPED_TRACE(c.held.empty() ? "none" : c.held[0]);
        EXPECT_EQ(Input::axis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::axis("Horizontal1"), c.playerOne);
        EXPECT_EQ(Input::axis("Horizontal2"), c.playerTwo);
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

TEST_F(InputTest, GamepadsTakeSeatsByConnectionOrderAndALeavingPadFreesItsSeat) {
    using Button = Gamepads::Button;
    EXPECT_EQ(Gamepads::connect(40), 1);
    EXPECT_EQ(Gamepads::connect(7), 2);
    EXPECT_EQ(Gamepads::connect(40), 1);  // connected already

    Gamepads::setStick(7, 32767, 0);  // the second pad steers player two only
    EXPECT_EQ(Input::axis("Horizontal2"), 1);
    EXPECT_EQ(Input::axis("Horizontal1"), 0);
    EXPECT_EQ(Input::axis("Horizontal"), 1);
    Gamepads::setButton(40, Button::DpadLeft, true);
    EXPECT_EQ(Input::axis("Horizontal1"), -1);

    Gamepads::setButton(40, Button::A, true);
    EXPECT_TRUE(Input::key("Pad1A"));
    EXPECT_TRUE(Input::key("Space"));  // what a pad's A stood for before seats
    EXPECT_FALSE(Input::key("Pad2A"));
    Gamepads::setButton(7, Button::X, true);
    EXPECT_TRUE(Input::keyDown("Pad2X"));

    // Leaving lets go of everything the pad held and frees seat 1 for the next pad.
    Gamepads::disconnect(40);
    EXPECT_EQ(Gamepads::seatOf(40), 0);
    EXPECT_FALSE(Input::key("Pad1A"));
    EXPECT_FALSE(Input::key("Space"));
    EXPECT_EQ(Input::axis("Horizontal1"), 0);
    EXPECT_EQ(Gamepads::connect(9), 1);
    EXPECT_EQ(Gamepads::seatOf(7), 2);
    Gamepads::setButton(9, Button::RightShoulder, true);
    EXPECT_TRUE(Input::key("Pad1RB"));

    Gamepads::setButton(12345, Button::A, true);  // a pad never connected changes nothing
    EXPECT_FALSE(Input::key("Pad3A"));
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
