// Input fields: focus by pointer, UTF-8 entry, password masking, limits, and the "type" command.

#include "ui_fixture.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_commands.h"

using namespace engine;

namespace {

class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A click on this centre point, as the tests make it, gives the field the focus.
        field = &element<InputField>("Password", {640, 300}, {300, 50});
        field->setPassword(true);
    }
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, APasswordShowsOnlyMasksAndKeepsWhatWasTyped) {
    ui().textInput("ignored");  // nothing is focused yet
    EXPECT_EQ(field->text(), "");
    ui().click({640, 300});
    ASSERT_TRUE(field->focused());
    ui().textInput("s3cr");
    ui().textInput("رمز");  // three Persian letters, six bytes
    EXPECT_EQ(field->text(), "s3crرمز");
    // One mask stands for one letter, not one byte: 4 Latin and 3 Persian letters give 7, though
    // the text is 10 bytes long. Backspace likewise removes a whole letter, both of its bytes, and
    // leaves 6.
    EXPECT_EQ(field->displayText(), "*******");
    ui().editKey("Backspace");
    EXPECT_EQ(field->text(), "s3crرم");
    EXPECT_EQ(field->displayText(), "******");
    // Searches the full text of each event, so the password is found whichever field might carry
    // it.
    for (auto& event : Trace::collected()) EXPECT_EQ(event.dump().find("s3cr"), std::string::npos) << event.dump();

    field->setPassword(false);
    EXPECT_EQ(field->displayText(), "s3crرم");
}

TEST_F(InputFieldTest, EntryIsOneLineWithinTheLimitAndEndsOnReturnOrElsewhere) {
    std::string ended;
    int changes = 0;
    field->onEndEdit([&](const std::string& text) { ended = text; });
    field->onValueChanged([&](const std::string&) { ++changes; });
    field->setCharacterLimit(5);
    ui().click({640, 300});
    // Six characters go in; the newline and the control character are dropped, which leaves four
    // and room for one more.
    ui().textInput("ab\ncd\x01");
    EXPECT_EQ(field->text(), "abcd");
    // The accented letter takes the fifth place although it is two bytes long, and the rest is cut
    // off.
    ui().textInput("éfg");
    EXPECT_EQ(field->text(), "abcdé");
    ui().textInput("h");  // full: no change
    // One change for each entry that altered the text, however many letters it added.
    EXPECT_EQ(changes, 2);
    ui().editKey("Return");
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, "abcdé");

    ui().click({640, 300});
    ui().click({100, 100});  // a pointer elsewhere ends the edit
    EXPECT_FALSE(field->focused());
    ui().textInput("x");
    EXPECT_EQ(field->text(), "abcdé");
}

TEST(InputFieldCommand, TypeFillsTheNamedField) {
    SceneManager::resetAll();
    InputField* email = nullptr;
    SceneManager::registerScene("Account", [&](Scene& scene) {
        GameObject& canvas = scene.create("Canvas");
        canvas.addComponent<Canvas>();
        email = &scene.create("Email", &canvas).addComponent<InputField>();
        scene.create("Title", &canvas);
    });
    ASSERT_TRUE(SceneManager::load("Account"));
    // The first word names the field; the remaining words, joined by a space, become its text.
    EXPECT_EQ(typeCommand({"Email", "a@b.c", "x"}), "");
    EXPECT_EQ(email->text(), "a@b.c x");
    EXPECT_EQ(typeCommand({"Title", "x"}), "object Title is not an input field");
    EXPECT_EQ(typeCommand({"Email"}), "type needs an input field's name and the text");
    email->setInteractable(false);
    EXPECT_EQ(typeCommand({"Email", "y"}), "input field Email is not interactable");
    SceneManager::resetAll();
}

}  // namespace
