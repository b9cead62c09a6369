// The level's fixed texts: every element in Persian, English or Turkish as "lang" says, and
// the scene's own texts left alone for any other value.
#include "actors/level/gameplay_lang.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// One row per text: the name of its object in the level, then what it must show for "fa", "eng"
// and "turkish".
struct Expected {
    const char* element;
    const char* fa;
    const char* eng;
    const char* turkish;
};
// Compared character for character. The trailing spaces in some Turkish texts and the mixed forms
// of the letter ye in the Persian ones are part of the expected value, so trimming or retyping
// them breaks the test.
const Expected kTexts[] = {
    {"choosecharTxt", "لطفا کاراکتر خود را انتخاب کنید", "please choose your character", "Karakterinizi seçin"},
    {"emtiaztxt", "امتیاز", "Score", "Puan"},
    {"continuetxt", "ادامه بازی", "Continue", "Oyunun devamı "},
    {"gotomenutxt", "برو به منو", "Menu", "Menü"},
    {"resetTxt", "بازی از اول", "Restart", "Tekrar oyna "},
    {"quittxt", "خروج", "Quit", "Çıkış"},
    {"boxAlerttxt", "هواي صندوقچه رو نداشتي و صندوقچه توسط دشمن نابود گرديد", "box destroyed", "Sandığı koruyamadın ve duşmanlar onu yok ettiler "},
    {"boxTryAgaintxt", "تلاش مجدد", "Try again", "Tekrar dene "},
    {"boxmenutxt", "برو به منو", "Menu", "Menü"},
    {"gameovertxt", "کار تموم شد تو باختی", "its over you lose.", "Sen kaybettin "},
    {"resetGOverbtntxt", "بازی از اول", "Restart", "Tekrar oyna "},
    {"govermentbtntxt", "برو به منو", "Menu", "Menü"},
    {"wintxt", "آفرين بردي!!!! توجه کردي که با هر بار که تلاش ميکني بهتر ميتوني بازي کني", "Welldone!", "Aferin, sen kazandın. İşte her seferinde denediğinde daha iyi oynuyorsun. "},
    {"nextleveltxt", "برو مرحله بعد", "Next level", "Diğer aşamaya geç "},
    {"winmenutxt", "برو به منو", "Menu", "Menü"},
    {"missiontxt", "ماموريت شما زنده ماندن و محافظت از گنج اجدادي برومکل است", "You have to survive and protect the box", "Görevin yaşamak ve Brumkelun atalarından kalan sandığını korumak"},
    {"closemissiontxt", "بستن", "Cancel", "kapat"},
};

TEST(InLevelTexts, EveryElementOfTheLevelSpeaksTheChosenLanguage) {
    for (const char* lang : {"fa", "eng", "turkish"}) {
        SCOPED_TRACE(lang);
        // Each language needs a fresh engine, because the level is started anew with its own
        // settings.
        support::resetEngine();
        RunConfig config;
        // Passed in with the start, so the language is already stored when the level sets its
        // texts.
        config.settingStrings = {{"lang", lang}};
        auto run = support::startHeadless("GamePlay", {}, config);
        Scene& level = *SceneManager::active();
        for (const Expected& e : kTexts) {
            // Panels such as the win and game over screens may be hidden at the start, and a
            // search among active objects would miss their texts.
            GameObject* object = level.findIncludingInactive(e.element);
            if (!object && std::string(e.element) == "choosecharTxt")  // the hero choice's own title
                object = level.findIncludingInactive("selectcharPanel")->findChild("Title");
            // Stops the test here, as the lines below would otherwise use a null pointer.
            ASSERT_NE(object, nullptr) << e.element;
            ASSERT_NE(object->getComponent<Text>(), nullptr) << e.element;
            // One side is made a std::string because comparing two char pointers would compare
            // addresses and not the words.
            std::string expected = lang == std::string("fa") ? e.fa : lang == std::string("eng") ? e.eng : e.turkish;
            EXPECT_EQ(object->getComponent<Text>()->text(), expected) << e.element;
        }
        run->finish();
    }
    // Leaves no level or language behind for tests that run later in the same program.
    support::resetEngine();
}

TEST(InLevelTexts, AnyOtherLanguageLeavesTheScenesTexts) {
    // The value has to match exactly: capitals, the language's full name, a trailing space and an
    // empty value all count as unknown.
    for (const char* lang : {"", "de", "FA", "English", "Turkish", "eng "}) {
        SCOPED_TRACE(std::string("\"") + lang + "\"");
        Settings::reset();
        Settings::setString("lang", lang);
        Scene scene("level");
        scene.beginBuild();
        auto& texts = scene.create("GameplayLang").addComponent<game::GameplayLang>();
        auto& label = scene.create("continuetxt").addComponent<Text>();
        label.setText("as the scene has it");
        // One text is linked and the others stay unset. The link is made before endBuild(), so it
        // is in place when the build is completed.
        texts.continuetxt = &label;
        scene.endBuild();
        // No frame is run, so this covers what the component does while the scene is built.
        EXPECT_EQ(label.text(), "as the scene has it");
    }
    Settings::reset();
}

}  // namespace
