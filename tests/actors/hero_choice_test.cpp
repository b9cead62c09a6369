// The hero choice: nothing picked at level start, each pick shows its hero's objects and hides
// the other's, and the title-hero flag always names the latest pick.
#include "actors/hero/select_character.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;
using game::selectCharacter;

namespace {

class HeroChoiceTest : public ::testing::Test {
protected:
    // A level with the choice and one object for each of its references, all active as authored.
    void openLevel() {
        Time::reset();
        scene = std::make_unique<Scene>("level");
        scene->beginBuild();
        choice = &scene->create("selectCharacter").addComponent<selectCharacter>();
        auto make = [&](const char* name, Handle<GameObject>& field) {
            objects[name] = &scene->create(name);
            field = objects[name];
        };
        make("brumkelPref", choice->brumkelPref);
        make("PdaieePref", choice->PdaieePref);
        make("brumkelbtns", choice->brumkelbtns);
        make("Pdaieebtns", choice->Pdaieebtns);
        make("brumcamera", choice->brumcamera);
        make("pdcamera", choice->pdcamera);
        make("brumkelIcon", choice->brumkelIcon);
        make("PdaieeIcon", choice->PdaieeIcon);
        make("selectcharPanel", choice->selectcharPanel);
        make("displayWave", choice->displayWave);
        scene->endBuild();
        scene->runFrame(1.0f / 60.0f);
    }
    bool shown(const char* name) { return objects.at(name)->activeSelf(); }
    void expectShown(std::initializer_list<const char*> on, std::initializer_list<const char*> off) {
        for (auto* name : on) EXPECT_TRUE(shown(name)) << name;
        for (auto* name : off) EXPECT_FALSE(shown(name)) << name;
    }

    std::unique_ptr<Scene> scene;
    selectCharacter* choice = nullptr;
    std::map<std::string, GameObject*> objects;
};

TEST_F(HeroChoiceTest, ALevelStartsWithNothingPickedAndTheControlsHidden) {
    selectCharacter::PlayerSelected = true;  // left over from the last level
    openLevel();
    EXPECT_FALSE(selectCharacter::PlayerSelected);
    expectShown({"selectcharPanel"}, {"brumkelbtns", "Pdaieebtns", "displayWave"});
}

TEST_F(HeroChoiceTest, EachPickShowsItsHeroAndHidesTheOther) {
    struct Case {
        const char* handler;
        bool titleHero;
        std::initializer_list<const char*> on, off;
    };
    const Case cases[] = {
        {"SelectBrumkel", true, {"brumkelPref", "brumkelIcon", "brumcamera", "brumkelbtns", "displayWave"},
         {"PdaieePref", "PdaieeIcon", "Pdaieebtns", "pdcamera", "selectcharPanel"}},
        {"SelectPesadaiee", false, {"PdaieePref", "PdaieeIcon", "pdcamera", "Pdaieebtns", "displayWave"},
         {"brumkelPref", "brumkelIcon", "brumkelbtns", "brumcamera", "selectcharPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        openLevel();
        ASSERT_TRUE(choice->invokeHandler(c.handler));
        EXPECT_TRUE(selectCharacter::PlayerSelected);
        EXPECT_EQ(selectCharacter::brumkelselected, c.titleHero);
        expectShown(c.on, c.off);
        scene->runFrame(1.0f / 60.0f);
        EXPECT_TRUE(selectCharacter::PlayerSelected);  // stays for the rest of the level
    }
}

TEST_F(HeroChoiceTest, PickingTheSecondHeroAfterATitleHeroLevelClearsTheTitleHeroFlag) {
    openLevel();
    choice->SelectBrumkel();
    EXPECT_TRUE(selectCharacter::brumkelselected);

    openLevel();  // the next level
    EXPECT_TRUE(selectCharacter::brumkelselected);  // kept until the next pick
    EXPECT_FALSE(choice->pesadaieeChosen);
    choice->SelectPesadaiee();
    EXPECT_FALSE(selectCharacter::brumkelselected);
}

TEST_F(HeroChoiceTest, WithBothPicksMadeTheSecondHeroIsLeftShown) {
    openLevel();
    choice->SelectPesadaiee();
    choice->SelectBrumkel();  // a second press, as from a script
    EXPECT_TRUE(selectCharacter::brumkelselected);
    EXPECT_TRUE(choice->pesadaieeChosen);
    expectShown({"PdaieePref", "PdaieeIcon", "pdcamera", "Pdaieebtns"},
                {"brumkelPref", "brumkelIcon", "brumkelbtns", "brumcamera"});
}

}  // namespace
