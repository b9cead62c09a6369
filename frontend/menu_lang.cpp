/*
 * Pairs the menu's text elements with their Persian, English and Turkish wording in one constant
 * table. A row names its element by pointer to member, so the table belongs to no particular menu
 * and needs an instance before it leads to a real element. At start the component passes itself
 * and the table to services::setMenuTexts; nothing here looks at the stored language. A new text
 * takes a handle in the class and a row with its wordings in the order fa, eng, turkish.
 */
#include "frontend/menu_lang.h"

#include "services/menu_language.h"

namespace game {
namespace {

// Persian in reading order. Leading, trailing and doubled blanks are the texts' own.
const MenuLang::Row kRows[] = {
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
    {&MenuLang::serverAlerttxt, "خطا در اتصال با سرور اگر قطعي سراسري باشد در کانال تلگرام اعلام ميگردد", "Server Error",
     "Bağlantı veya sever hataları olduğu takdirde Telegram kanalından ilan edilecektir"},
    {&MenuLang::CloseSalerttxt, "بستن", "Cancel", "Kapat"},
    {&MenuLang::coinTipTxt, "توجه داشته باشيد تبليغ در صورت موجود بودن نمايش داده ميشود", "",
     "Varsa reklamın görüntülendiğini unutmayın "},
    {&MenuLang::CloseCointxt, "بستن", "Cancel", "Kapat"},
    {&MenuLang::wereworkingtxt, "در حال راه اندازی این بخش هستیم...", ".... We're working ", "Bu bölüm hazırlanmaktadır "},
    {&MenuLang::Closewereworking, "بستن", "Close", "Kapat"},
    {&MenuLang::storyTrailerTxt, "ايا دوست داريد داستان بازي را در اينستاگرام ببينيد؟",
     " ? Would you like to watch story of the game  ",
     " ? Oyunun hikayesini instagram sayfasından görmek istermisiniz  "},
    {&MenuLang::sure, "اره حتما", "Yes,Sure", "Evet, elbette. "},
    {&MenuLang::Nothanks, "نه ممنون", "No,Thanks", "Hayır Teşekkürler"},
    {&MenuLang::emailrulestxt,
     "بازيکن عزيز شما هنوز ثبت نام و يا ورود نکرده ايد چنانچه خريدي انجام بدي يا مرحله اي رو گذرونده باشي و بدون ثبت "
     "نام باشد در صورت پاک شدن اطلاعات بازي از روي دستگاهت اطلاعات  شما قابل باز گرداني نيست",
     "You havent sign up yet",
     "Değerli oyuncu henüz kayıt veya giriş yapmadınız. Eğer kayıt veya giriş yapmadan hertürlü alışveriş yapmak "
     "istiyorsanız veya aşamaları geçerseniz bu bilgilerin silindiği takdirde geridönüşü mümkün olmayacaktır"},
    {&MenuLang::iunderstandtxt, "کاملا متوجه هستم", "I understand", "Anladım"},
    {&MenuLang::gettingLogindata, "دریافت اطلاعات با خطا صورت گرفت لطفا مجدد ورود انجام دهید",
     "Getting data failed please login again", "işlem hatayla karşılaştı. Lütfen tekrar deneyiniz. "},
};

}  // namespace

// The span views an array with static storage and the wordings are string literals, so a caller
// may keep the result for as long as the program runs. Its length follows from the array, so
// adding a row needs no count to be changed.
std::span<const MenuLang::Row> MenuLang::rows() { return kRows; }

// Passing *this is what ties the table to this menu: for the row of quitxt, applying its field
// pointer to this object yields this menu's own quitxt handle.
void MenuLang::applyMenuTexts() { services::setMenuTexts(*this, rows()); }

}  // namespace game
