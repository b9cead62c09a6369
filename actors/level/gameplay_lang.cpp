/*
 * Ties the level's text fields to their translations through a table of member pointers, and hands
 * the whole table to the menu-language service once, on creation. Each row names the field first
 * and then the Persian, English and Turkish words, in the order Row declares them; all three are
 * plain string views, so a swapped pair still compiles and shows the wrong language. A new text
 * needs both a field in the class and a row here.
 */
#include "actors/level/gameplay_lang.h"

#include "services/menu_language.h"

namespace game {
namespace {

// Persian in reading order; several Turkish labels end in a blank on purpose.
const GameplayLang::Row kRows[] = {
    {&GameplayLang::choosecharTxt, "لطفا کاراکتر خود را انتخاب کنید", "please choose your character", "Karakterinizi seçin"},
    {&GameplayLang::emtiaztxt, "امتیاز", "Score", "Puan"},
    {&GameplayLang::continuetxt, "ادامه بازی", "Continue", "Oyunun devamı "},
    {&GameplayLang::gotomenutxt, "برو به منو", "Menu", "Menü"},
    {&GameplayLang::resetTxt, "بازی از اول", "Restart", "Tekrar oyna "},
    {&GameplayLang::quittxt, "خروج", "Quit", "Çıkış"},
    {&GameplayLang::boxAlerttxt, "هواي صندوقچه رو نداشتي و صندوقچه توسط دشمن نابود گرديد", "box destroyed", "Sandığı koruyamadın ve duşmanlar onu yok ettiler "},
    {&GameplayLang::boxTryAgaintxt, "تلاش مجدد", "Try again", "Tekrar dene "},
    {&GameplayLang::boxmenutxt, "برو به منو", "Menu", "Menü"},
    {&GameplayLang::gameovertxt, "کار تموم شد تو باختی", "its over you lose.", "Sen kaybettin "},
    {&GameplayLang::resetGOverbtntxt, "بازی از اول", "Restart", "Tekrar oyna "},
    {&GameplayLang::govermentbtntxt, "برو به منو", "Menu", "Menü"},
    {&GameplayLang::wintxt, "آفرين بردي!!!! توجه کردي که با هر بار که تلاش ميکني بهتر ميتوني بازي کني", "Welldone!", "Aferin, sen kazandın. İşte her seferinde denediğinde daha iyi oynuyorsun. "},
    {&GameplayLang::nextleveltxt, "برو مرحله بعد", "Next level", "Diğer aşamaya geç "},
    {&GameplayLang::winmenutxt, "برو به منو", "Menu", "Menü"},
    {&GameplayLang::missiontxt, "ماموريت شما زنده ماندن و محافظت از گنج اجدادي برومکل است", "You have to survive and protect the box", "Görevin yaşamak ve Brumkelun atalarından kalan sandığını korumak"},
    {&GameplayLang::closemissiontxt, "بستن", "Cancel", "kapat"},
};

}  // namespace

// The member pointers mean nothing without an object, so this component goes along with the table.
// The rows and their literals are static, so the views stay valid after the call.
void GameplayLang::onCreate() { services::setMenuTexts(*this, std::span<const Row>(kRows)); }

}  // namespace game
