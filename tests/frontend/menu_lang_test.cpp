// The menu's texts in the three languages, every row against the wording the game must show
// (blanks included); any other "lang" keeps the scene's own texts.
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "frontend/menu_lang.h"
#include "tests/support/frame_runner.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using game::MenuLang;

namespace {

// One table serves both ends of the tests: start() walks it to hook up a text element for each
// row, and the tests walk it again to read the same elements back.
struct Expected {
    // A pointer to member, since start() makes a new MenuLang on each call and a row has to apply
    // to whichever menu is at hand.
    Handle<Text> MenuLang::*field;
    const char* fa;
    const char* eng;
    const char* turkish;
};

// Quoted row by row from the game's text table; "" where a language has no text.
const Expected kExpected[] = {
    {&MenuLang::acctxt, "حساب کاربری", "User Account", "Hesabınız"},
    {&MenuLang::letsRocktxt, "بریم برای جنگ", "Let's Rock", "Haydi Başlayalım"},
    {&MenuLang::offlinebtntxt, "چند نفره افلاین", "Offline Multiplayer", "İki kişilik offline"},
    {&MenuLang::onlinebtntxt, "چند نفره انلاین", "Online Multiplayer", "İki kişilik online"},
    {&MenuLang::quitxt, "خروج", "Quit", "Çıkış"},
    {&MenuLang::chooseleveltitle, "انتخاب مرحله", "Levels", "Aşamayı seç "},
    {&MenuLang::fivewavesonefloorTxt, "پنج موج یک طبقه", "Five Waves", "5.Dalga "},
    {&MenuLang::tenwavesonefloorTxt, "ده موج یک طبقه", "Ten Waves", "10.Dalga "},
    {&MenuLang::twentywavesonefloorTxt, "بیست موج یک طبقه", "Twenty Waves", "20.Dalga"},
    {&MenuLang::fiftywavesonefloorTxt, "پنجاه موج یک طبقه", "Fifty Waves", "50.Dalga "},
    {&MenuLang::signuptiptxt, "بازيکن  عزيز  قبل از شروع بازي حتما ثبت نام يا ورود کنيد", "",
     "Değerli oyuncu lütfen oyuna başlamadan önce kayıt veya giriş yapınız"},
    {&MenuLang::serverAlerttxt, "خطا در اتصال با سرور اگر قطعي سراسري باشد در کانال تلگرام اعلام ميگردد",
     "Server Error", "Bağlantı veya sever hataları olduğu takdirde Telegram kanalından ilan edilecektir"},
    {&MenuLang::CloseSalerttxt, "بستن", "Cancel", "Kapat"},
    {&MenuLang::coinTipTxt, "توجه داشته باشيد تبليغ در صورت موجود بودن نمايش داده ميشود", "",
     "Varsa reklamın görüntülendiğini unutmayın "},
    {&MenuLang::CloseCointxt, "بستن", "Cancel", "Kapat"},
    {&MenuLang::wereworkingtxt, "در حال راه اندازی این بخش هستیم...", ".... We're working ",
     "Bu bölüm hazırlanmaktadır "},
    {&MenuLang::Closewereworking, "بستن", "Close", "Kapat"},
    {&MenuLang::storyTrailerTxt, "ايا دوست داريد داستان بازي را در اينستاگرام ببينيد؟",
     " ? Would you like to watch story of the game  ",
     " ? Oyunun hikayesini instagram sayfasından görmek istermisiniz  "},
    {&MenuLang::sure, "اره حتما", "Yes,Sure", "Evet, elbette. "},
    {&MenuLang::Nothanks, "نه ممنون", "No,Thanks", "Hayır Teşekkürler"},
    {&MenuLang::emailrulestxt,
     "بازيکن عزيز شما هنوز ثبت نام و يا ورود نکرده ايد چنانچه خريدي انجام بدي يا مرحله اي رو گذرونده باشي و بدون "
     "ثبت نام باشد در صورت پاک شدن اطلاعات بازي از روي دستگاهت اطلاعات  شما قابل باز گرداني نيست",
     "You havent sign up yet",
     "Değerli oyuncu henüz kayıt veya giriş yapmadınız. Eğer kayıt veya giriş yapmadan hertürlü alışveriş "
     "yapmak istiyorsanız veya aşamaları geçerseniz bu bilgilerin silindiği takdirde geridönüşü mümkün "
     "olmayacaktır"},
    {&MenuLang::iunderstandtxt, "کاملا متوجه هستم", "I understand", "Anladım"},
    {&MenuLang::gettingLogindata, "دریافت اطلاعات با خطا صورت گرفت لطفا مجدد ورود انجام دهید",
     "Getting data failed please login again", "işlem hatayla karşılaştı. Lütfen tekrar deneyiniz. "},
};

// Differs from every wording in the table, so a text the menu wrote can be told from one it left
// alone. This covers the "" entries too: in "eng", signuptiptxt must end up empty, not still hold
// this.
constexpr const char* kSceneText = "scene text";

class MenuLangTest : public ::testing::Test {
protected:
    // Settings are reached through static calls, so a "lang" left by one test would still be there
    // for the next. Clearing before and after keeps the tests independent of their order.
    void SetUp() override { Settings::reset(); }
    void TearDown() override { Settings::reset(); }

    // A menu whose every text element says kSceneText, started with "lang" = `lang`.
    MenuLang& start(const std::string& lang) {
        // Has to be stored before the frame below, in which the new menu picks its texts.
        Settings::setString("lang", lang);
        Scene& scene = *SceneManager::active();
        auto& lang_ = scene.create("MenuLang").addComponent<MenuLang>();
        // Each field gets an element of its own, so a wording written to the wrong field shows up
        // as a mismatch.
        for (const Expected& row : kExpected) {
            auto& text = scene.create("text").addComponent<Text>();
            text.setText(kSceneText);
            lang_.*row.field = &text;
        }
        // The elements must be filled and linked by now: the callers read the texts straight after
        // this single frame.
        runner.frames(1);
        return lang_;
    }

    testsupport::FrameRunner runner{"Menu"};
    testsupport::TraceCapture trace;
};

TEST_F(MenuLangTest, EveryRowReadsAsTheTableSaysInEachLanguage) {
    // The loops below see only the rows listed in this file, so a row added to the menu's own
    // table would go untested without this comparison.
    EXPECT_EQ(MenuLang::rows().size(), std::size(kExpected));
    for (const char* lang : {"fa", "eng", "turkish"}) {
        MenuLang& menu = start(lang);
        for (const Expected& row : kExpected) {
            // Wrapped in std::string because == on two const char* compares addresses, not
            // letters.
            const char* wanted = std::string(lang) == "fa" ? row.fa : std::string(lang) == "eng" ? row.eng : row.turkish;
            EXPECT_EQ((menu.*row.field)->text(), wanted) << lang << ": " << row.eng;
        }
    }
}

TEST_F(MenuLangTest, AnyOtherLanguageKeepsTheScenesTexts) {
    // "en" and "FA" are near misses of "eng" and "fa": a language is matched whole and with its
    // letter case, not by its beginning.
    for (const char* lang : {"", "en", "FA", "deutsch"}) {
        MenuLang& menu = start(lang);
        for (const Expected& row : kExpected) EXPECT_EQ((menu.*row.field)->text(), kSceneText) << "lang " << lang;
    }
}

}  // namespace
