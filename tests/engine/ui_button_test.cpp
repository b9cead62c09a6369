// Buttons: pointer clicks inside and outside, what stops them, pointers held at the same time,
// and the runner's "click" and "press" commands.

#include "ui_fixture.h"

#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_commands.h"

using namespace engine;

namespace {

// Places one button and watches it in two ways, through the calls of its handler and through the
// click events in the trace, so that one without the other is noticed.
class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Has to come first, since it creates the canvas and the handlers used below.
        UiTest::SetUp();
        handlers->define("OnPlay");
        // Named after its handler, as the scene builders name them.
        play = &element<Button>("OnPlay", {640, 360}, {200, 80});  // 540..740 x 320..400
        play->bind(*handlers, "OnPlay");
    }
    int fired() { return handlers->calls["OnPlay"]; }
    int clickEvents() {
        int n = 0;
        // The event carries the name of the button's object, not of its handler; the two are the
        // same here, so renaming the button means changing this filter.
        for (auto& e : Trace::collected())
            if (e["ev"] == "click" && e["object"] == "OnPlay") ++n;
        return n;
    }

    Button* play = nullptr;
};

TEST_F(ButtonTest, AClickOnTheButtonFiresItsHandlerOnce) {
    ui().click({600, 350});
    EXPECT_EQ(fired(), 1);
    EXPECT_EQ(clickEvents(), 1);
    // The first four points lie one pixel beyond the left, right, top and bottom edges; the last
    // is far away.
    for (Vec2 outside : {Vec2{539, 350}, Vec2{741, 350}, Vec2{600, 319}, Vec2{600, 401}, Vec2{10, 10}}) ui().click(outside);
    EXPECT_EQ(fired(), 1);
    // Pressed on it and let go elsewhere: no click.
    ui().pointerDown(0, {600, 350});
    ui().pointerUp(0, {900, 350});
    EXPECT_EQ(fired(), 1);
    EXPECT_EQ(clickEvents(), 1);
}

TEST_F(ButtonTest, NonInteractableInactiveOrCoveredButtonsDoNotFire) {
    // Each block switches one thing off, clicks and switches it on again, so that each missing
    // click has a single cause.
    play->setInteractable(false);
    ui().click({640, 360});
    // Calling click directly is refused too, so the button itself checks this and does not rely on
    // the pointer code.
    EXPECT_FALSE(play->click());
    EXPECT_EQ(fired(), 0);
    play->setInteractable(true);

    play->gameObject().setActive(false);
    ui().click({640, 360});
    EXPECT_EQ(fired(), 0);
    play->gameObject().setActive(true);

    canvas->getComponent<Canvas>()->setEnabled(false);
    ui().click({640, 360});
    EXPECT_EQ(fired(), 0);
    canvas->getComponent<Canvas>()->setEnabled(true);

    // Created after the button on the same canvas, so it lies in front. It covers x from 590 to
    // 690 and the button's full height, which leaves x 560 free.
    Panel& dialog = element<Panel>("Dialog", {640, 360}, {100, 100});
    ui().click({640, 360});
    EXPECT_EQ(fired(), 0);
    ui().click({560, 360});  // the part of the button the dialog leaves free
    EXPECT_EQ(fired(), 1);
    dialog.gameObject().setActive(false);
    // Counts over the whole test: blocked clicks leave no event in the trace either.
    EXPECT_EQ(clickEvents(), 1);
}

TEST_F(ButtonTest, TheLabelAndIconOnAButtonPassTheClickToIt) {
    auto& label = element<Text>("Label", {0, 0}, {0, 0}, &play->gameObject());
    label.stretch();
    label.setText("Play");
    // Makes the label itself the thing the pointer hits, so the click has to be passed on to the
    // parent button.
    label.setRaycastTarget(true);
    auto& icon = element<Image>("Icon", {0, 0}, {0, 0}, &play->gameObject());
    // With a size of zero the anchors alone set the area: 0.3 of the 200 pixel width is 60, so the
    // icon covers x from 540 to 600.
    icon.setAnchors({0, 0}, {0.3f, 1});
    icon.setSize({0, 0});
    ui().click({560, 360});  // on the icon
    ui().click({700, 360});  // on the label
    EXPECT_EQ(fired(), 2);
}

TEST_F(ButtonTest, AButtonWorksWhileAnotherPointerHoldsTheJoystick) {
    auto& stick = element<Joystick>("Stick", {200, 600}, {200, 200});
    // Input and the release flag are shared by the process, so both are cleared before the stick
    // is used; otherwise an earlier test could decide the checks below.
    Input::reset();
    TouchControls::lowerRelease();
    ui().pointerDown(1, {200, 600});
    ui().pointerMove(1, {300, 600});  // pushed fully right
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 1.0f);

    ui().click({640, 360}, 2);  // a second finger taps the button
    ui().click({640, 360}, 0);  // and the mouse
    EXPECT_EQ(fired(), 2);
    // The stick belongs to pointer 1, so letting go with pointers 2 and 0 must not centre it.
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 1.0f);
    EXPECT_TRUE(stick.held());

    // A fire-on-press button fires while held down, with the stick still held.
    handlers->define("Jump");
    auto& jump = element<Button>("Jump", {1100, 600}, {100, 100});
    jump.bind(*handlers, "Jump");
    jump.setFireOnPress(true);
    ui().pointerDown(3, {1100, 600});
    EXPECT_EQ(handlers->calls["Jump"], 1);
    EXPECT_TRUE(jump.held());
    ui().pointerUp(3, {1100, 600});
    // Still 1: the press has already fired, and the release must not fire a second time.
    EXPECT_EQ(handlers->calls["Jump"], 1);

    ui().pointerUp(1, {300, 600});
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.0f);
    // The flag was lowered at the start, so it must have been raised during this test.
    EXPECT_TRUE(TouchControls::releaseFlag());
    Input::reset();
}

TEST(ButtonCommands, ClickAndPressFindTheirButtonOrSayWhyNot) {
    // The commands are given words and no scene, so this test loads a scene through the manager
    // instead of using the fixture's.
    SceneManager::resetAll();
    // Filled in by the scene's builder, so it is null until the load below.
    uitest::Handlers* handlers = nullptr;
    SceneManager::registerScene("Menu", [&](Scene& scene) {
        GameObject& canvas = scene.create("Canvas");
        canvas.addComponent<Canvas>();
        handlers = &scene.create("Menu").addComponent<uitest::Handlers>();
        for (const char* h : {"OnPlay", "OnQuit", "OnShop"}) handlers->define(h);
        auto button = [&](const char* name, const char* handler) -> Button& {
            auto& b = scene.create(name, &canvas).addComponent<Button>();
            b.bind(*handlers, handler);
            return b;
        };
        button("OnPlay", "OnPlay");
        // Locked and Hidden share OnQuit with the working Quit Button and are created before it,
        // so a press that took the first match would fail. ShopClosed is the sole button for
        // OnShop, which leaves that press nothing to fire.
        button("Locked", "OnQuit").setInteractable(false);
        button("Hidden", "OnQuit").gameObject().setActive(false);
        button("Quit Button", "OnQuit");
        button("ShopClosed", "OnShop").setInteractable(false);
        scene.create("Plain", &canvas);
    });
    ASSERT_TRUE(SceneManager::load("Menu"));

    struct Case {
        std::string command;
        std::vector<std::string> args;
        std::string error;  // "" : it fires
        std::string handler;
    };
    // The words after click form an object's name, joined by spaces, while press takes the name of
    // a handler.
    const std::vector<Case> cases = {
        {"click", {"OnPlay"}, "", "OnPlay"},
        {"click", {"Quit", "Button"}, "", "OnQuit"},  // names with spaces
        {"click", {"Missing"}, "no object is named Missing", ""},
        {"click", {"Plain"}, "object Plain is not a button", ""},
        {"click", {"Locked"}, "button Locked is not interactable", ""},
        {"click", {"Hidden"}, "button Hidden is not active", ""},
        {"click", {}, "click needs the name of a button", ""},
        {"press", {"OnQuit"}, "", "OnQuit"},  // the locked and hidden ones are passed over
        {"press", {"OnShop"}, "no active, interactable button is bound to OnShop", ""},
        {"press", {"Nothing"}, "no active, interactable button is bound to Nothing", ""},
    };
    for (const Case& c : cases) {
        // The counts carry on from case to case, so each case starts from a copy. Comparing the
        // whole map also catches a wrong handler firing, and on an error the map must stay as it
        // was.
        std::map<std::string, int> before = handlers->calls;
        std::string error = c.command == "click" ? clickCommand(c.args) : pressCommand(c.args);
        EXPECT_EQ(error, c.error) << c.command;
        std::map<std::string, int> expected = before;
        if (!c.handler.empty()) ++expected[c.handler];
        EXPECT_EQ(handlers->calls, expected) << c.command << " " << (c.args.empty() ? "" : c.args[0]);
    }
    SceneManager::resetAll();
}

}  // namespace
