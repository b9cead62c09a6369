#pragma once
// The menu's notices and progress download. When the menu opens it fetches the notices: the
// latest version with an update offer, and a notice number that shows two notice panels until
// the player dismisses them. After a sign-in it downloads the account's progress (user name,
// points, coins, the three progress values) into the settings store; the same answer can mark
// the account as blocked, which locks the menu behind a message.

#include "engine/core/engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Text;
struct WebResult;
}  // namespace engine

namespace game {

class GetData : public engine::Component {
public:
    engine::Handle<engine::Text> CoinTxt, updateTxt, blockedTxt;
    engine::Handle<engine::GameObject> InstaNotif, telegramNotif, updatepanel;
    engine::Handle<engine::GameObject> pleaseWaitPanel;  // covers the whole menu

    std::string noticesUrl, progressUrl;  // paths on the game's web service
    std::string gamePageLink, telegramLink, defaultInstagramLink;

    // From the notices answer.
    int latestVersion = 0;
    int noticeNumber = 0;
    std::string updateMessage;
    std::string instagramLink;  // may be empty
    int appVersion = 0;         // the application's version as a whole number
    int seenNoticeNumber = 0;   // "instaNumber" at start

    // From the progress answer.
    std::string downloadedUserName;
    int downloadedPoints = 0, downloadedCoins = 0;
    int downloadedSavegSingle = 0, downloadedSavegMultiOff = 0, downloadedSavegMultiOn = 0;
    int accountBlocked = 0;  // 1: blocked

    static constexpr float kCoinCountSeconds = 1.0f;
    static constexpr std::string_view kBlockedMessage =
        "حساب شما بلاک شده است چنانچه گمان میکنید این پیام اشتباه نمایش داده میشود از طریق ایمیل سایت به ما اطلاع رسانی کنید";

    // The notices answer: six "#" fields (latest version, notice number, update text, a number
    // not used, Instagram link, a number not used).
    struct Notices {
        int latestVersion = 0;
        int noticeNumber = 0;
        std::string updateMessage;
        std::string instagramLink;
    };
    // The progress answer: user name, points, coins, the three progress values, blocked flag;
    // later fields ignored.
    struct Progress {
        std::string userName;
        int points = 0, coins = 0, savegSingle = 0, savegMultiOff = 0, savegMultiOn = 0, blocked = 0;
    };
    // None when a field is missing or a number does not read: nothing of such an answer is used.
    static std::optional<Notices> ParseNotices(std::string_view answer);
    static std::optional<Progress> ParseProgress(std::string_view answer);

    GetData();

    // Downloads the signed-in account's progress. Its answer is stored even if the menu has been
    // reloaded meanwhile; only what it shows goes with the menu.
    void OkForGetUserData();

    void OpenInsta();
    void closeInstaNotifbtn();
    void OpenTelegram();
    void closeTelegramNotifbtn();
    void UpdateItBtn();
    void CloseUpdatePanel();
    void CloseLoginGetdataPanel() {}

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine FetchNotices();
    void handleNotices(const engine::WebResult& result);
    void FetchProgress();
    void showProgress(const Progress& progress);
    void dismissNotices();
};

}  // namespace game
