/*
 * Fetches the notices with the latest version when the component is created, and the player's
 * progress when OkForGetUserData is called. Either answer must pass classify and then a parser
 * that accepts all the fields it needs or nothing, so a bad answer changes no state. Progress goes
 * to Settings first and to the screen second, which keeps it even when the screen is gone by the
 * time the answer arrives.
 */
#include "frontend/get_data.h"

#include "engine/platform/app_info.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/ui/text.h"
#include "frontend/menu_links.h"
#include "services/answer_reader.h"
#include "services/count_up.h"
#include "services/service_requests.h"
#include "services/web_failure.h"

#include <vector>

namespace game {
namespace {

const services::ServiceRequest& noticesRequest() { return services::serviceRequest(services::Request::AllUp); }
const services::ServiceRequest& progressRequest() { return services::serviceRequest(services::Request::GetGameData); }

// The least an answer may have; further fields are ignored.
constexpr size_t kNoticeFields = 6;
// The user name and six numbers.
constexpr size_t kProgressFields = 7;

// The progress goes into the store, screen or not.
void storeProgress(const GetData::Progress& p) {
    // Only sets the values; FetchProgress calls Settings::save after them.
    engine::Settings::setInt("cnAmnt", p.coins);
    engine::Settings::setString("uname", p.userName);
    engine::Settings::setInt("emtz", p.points);
    engine::Settings::setInt("savegsingle", p.savegSingle);
    engine::Settings::setInt("savegmultioff", p.savegMultiOff);
    engine::Settings::setInt("savegmultion", p.savegMultiOn);
}

}  // namespace

GetData::GetData()
    : noticesUrl(noticesRequest().path),
      progressUrl(progressRequest().path),
      gamePageLink(links::kGamePage),
      telegramLink(links::kTelegramChannel),
      defaultInstagramLink(links::kInstagramPage) {
    defineHandler("OkForGetUserData", [this] { OkForGetUserData(); });
    defineHandler("OpenInsta", [this] { OpenInsta(); });
    defineHandler("closeInstaNotifbtn", [this] { closeInstaNotifbtn(); });
    defineHandler("OpenTelegram", [this] { OpenTelegram(); });
    defineHandler("closeTelegramNotifbtn", [this] { closeTelegramNotifbtn(); });
    defineHandler("UpdateItBtn", [this] { UpdateItBtn(); });
    defineHandler("CloseUpdatePanel", [this] { CloseUpdatePanel(); });
    defineHandler("CloseLoginGetdataPanel", [this] { CloseLoginGetdataPanel(); });
}

// Counting from 0, fields 0 and 1 are the version and the notice number, and 2 and 4 are the
// texts. Fields 3 and 5 only have to read as numbers.
std::optional<GetData::Notices> GetData::ParseNotices(std::string_view answer) {
    std::vector<std::string> f = services::splitFields(answer);
    if (f.size() < kNoticeFields) return std::nullopt;
    std::optional<int> version = services::readWholeNumber(f[0]);
    std::optional<int> number = services::readWholeNumber(f[1]);
    // Fields 4 and 6 are not used, but an answer whose numbers do not read is no answer.
    if (!version || !number || !services::readWholeNumber(f[3]) || !services::readWholeNumber(f[5]))
        return std::nullopt;
    return Notices{*version, *number, f[2], f[4]};
}

std::optional<GetData::Progress> GetData::ParseProgress(std::string_view answer) {
    std::vector<std::string> f = services::splitFields(answer);
    if (f.size() < kProgressFields) return std::nullopt;
    Progress p;
    p.userName = f[0];
    // The order here is the order of the answer's fields: points reads field 1, coins field 2, and
    // so on to blocked in field 6. Since all are ints, a changed order would compile and mix up
    // the values.
    int* numbers[] = {&p.points, &p.coins, &p.savegSingle, &p.savegMultiOff, &p.savegMultiOn, &p.blocked};
    for (size_t i = 0; i < std::size(numbers); ++i) {
        std::optional<int> value = services::readWholeNumber(f[i + 1]);
        // One unreadable number drops the whole answer, so a half-filled Progress does not get
        // out.
        if (!value) return std::nullopt;
        *numbers[i] = *value;
    }
    return p;
}

void GetData::onCreate() { startRoutine(FetchNotices()); }

void GetData::onStart() {
    std::optional<int> version = services::readWholeNumber(engine::AppInfo::version());
    if (!version) return;  // then every notice and update the service names shows
    appVersion = *version;
    seenNoticeNumber = engine::Settings::getInt("instaNumber", 0);
    // 0 means that no number has been stored yet. The first run then starts at 1, so a notice
    // shows only from number 2 on.
    if (seenNoticeNumber == 0) {
        seenNoticeNumber = 1;
        engine::Settings::setInt("instaNumber", 1);
    }
}

// Shown every frame while the account is blocked: the panel cannot be dismissed.
void GetData::onUpdate() {
    if (accountBlocked != 1) return;
    engine::show(pleaseWaitPanel, true);
    engine::setText(blockedTxt, kBlockedMessage);
}

engine::Routine GetData::FetchNotices() {
    engine::FormFields form = services::buildForm(noticesRequest(), {});
    engine::WebResult result = co_await services::postForm(noticesRequest(), noticesUrl, std::move(form));
    handleNotices(result);
}

void GetData::handleNotices(const engine::WebResult& result) {
    // A failed or unreadable answer is passed over silently, and the panels stay as they are.
    if (services::classify(result, noticesRequest()) != services::Failure::None) return;
    std::optional<Notices> notices = ParseNotices(result.body);
    if (!notices) return;
    latestVersion = notices->latestVersion;
    noticeNumber = notices->noticeNumber;
    updateMessage = notices->updateMessage;
    instagramLink = notices->instagramLink;
    // With 1 seen and 2 in the answer both notices show; with 2 seen neither does.
    if (noticeNumber > seenNoticeNumber) {
        engine::show(InstaNotif, true);
        engine::show(telegramNotif, true);
    }
    if (latestVersion > appVersion) engine::show(updatepanel, true);
    // Set whether or not the panel shows.
    engine::setText(updateTxt, updateMessage);
}

void GetData::OkForGetUserData() { FetchProgress(); }

void GetData::FetchProgress() {
    std::string email = engine::Settings::getString("email", "");
    engine::FormFields form = services::buildForm(progressRequest(), {engine::Settings::getString("uid", ""), email});
    // The request can outlast this component, so the callback captures a Handle in place of this.
    // The email is copied to record which account the request was made for.
    engine::Handle<GetData> screen(this);
    services::postFormUnowned(progressRequest(), progressUrl, std::move(form), [screen, email](const engine::WebResult& r) {
        if (services::classify(r, progressRequest()) != services::Failure::None) return;
        std::optional<Progress> progress = ParseProgress(r.body);
        if (!progress) return;
        // Signed out (or in as somebody else) meanwhile: this account's progress is not theirs.
        if (engine::Settings::getString("email", "") != email) {
            engine::Log::info("a progress download for an account no longer signed in is dropped");
            return;
        }
        // Must come before showProgress, which reads the coins back from Settings.
        storeProgress(*progress);
        if (GetData* shown = screen.get()) shown->showProgress(*progress);
        engine::Settings::save();
    });
}

void GetData::showProgress(const Progress& p) {
    downloadedUserName = p.userName;
    downloadedPoints = p.points;
    downloadedCoins = p.coins;
    downloadedSavegSingle = p.savegSingle;
    downloadedSavegMultiOff = p.savegMultiOff;
    downloadedSavegMultiOn = p.savegMultiOn;
    // From now on a value of 1 makes onUpdate show the blocked message every frame. storeProgress
    // does not keep this value, so after a restart it is known only once progress has been
    // downloaded again.
    accountBlocked = p.blocked;
    int coins = engine::Settings::getInt("cnAmnt", 0);
    engine::setText(CoinTxt, std::to_string(coins));
    startRoutine(services::countUp(CoinTxt, coins, kCoinCountSeconds));
}

// The notice number of the notices answer, whatever answer came after it.
void GetData::dismissNotices() { engine::Settings::setInt("instaNumber", noticeNumber); }

void GetData::closeInstaNotifbtn() {
    dismissNotices();
    engine::show(InstaNotif, false);
}

void GetData::closeTelegramNotifbtn() {
    dismissNotices();
    engine::show(telegramNotif, false);
}

// Only an http(s) link from the answer is followed; anything else counts as none.
void GetData::OpenInsta() {
    engine::Links::open(engine::Links::accepts(instagramLink) ? instagramLink : defaultInstagramLink);
    // Following the link counts as dismissing the notice, so the number is stored here too.
    closeInstaNotifbtn();
}

void GetData::OpenTelegram() {
    engine::Links::open(telegramLink);
    closeTelegramNotifbtn();
}

void GetData::UpdateItBtn() { engine::Links::open(gamePageLink); }

// Unlike the notices, nothing is stored, so the panel returns on a later start for as long as the
// service names a version above appVersion.
void GetData::CloseUpdatePanel() { engine::show(updatepanel, false); }

}  // namespace game
