/*
 * Fills the leaderboard panel from two independent web requests, one for the board and one for the
 * player's own rank. Opening the panel starts them as routines, and both follow the same path:
 * build a form, await the answer, classify it, then parse it and write to the labels. Either one
 * sets boardLoaded on success, which stops later openings from fetching. The greeting and the
 * counted-up total come from the stored settings, so a sign-in has to write those before it calls
 * ReqLBAndRank. Handlers that fail leave boardLoaded unchanged.
 */
#include "frontend/leaderboard.h"

#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "services/answer_reader.h"
#include "services/count_up.h"
#include "services/service_requests.h"
#include "services/text_language.h"
#include "services/web_failure.h"

namespace game {
namespace {

using services::LocalText;

const services::ServiceRequest& boardRequest() { return services::serviceRequest(services::Request::Leaderboard); }
const services::ServiceRequest& rankRequest() { return services::serviceRequest(services::Request::Rank); }

constexpr LocalText kSignUpFirst{"بازیکن عزیز شما ثبت نام یا ورود به حساب انجام ندادید ", "Dear User you haven't sign up yet"};
constexpr LocalText kWelcome{"خوش آمدی ", "welcome "};
constexpr LocalText kHello{"سلام ", ""};

// Pairs a label, named by pointer to member, with its text in both languages, so one loop can set
// the fixed labels. A new fixed label needs only a row in kTitles.
struct Title {
    engine::Handle<engine::Text> Leaderboard::*field;
    LocalText text;
};
constexpr Title kTitles[] = {
    {&Leaderboard::TopTenUsertxt, {"ده خوبای اول", "Top Ten"}},
    {&Leaderboard::TitleNameTxt, {"نام", "User Name"}},
    {&Leaderboard::TitleScoreTxt, {"امتیاز", "Score"}},
    {&Leaderboard::TitleRanktxt, {"رتبه", "Rank"}},
    {&Leaderboard::TotalScoretxt, {"امتیاز کل شما", "Your Score"}},
    {&Leaderboard::YourRankTxt, {"رتبه شما", "Your Rank"}},
    {&Leaderboard::UnscpecifiedScoreTxt, {"نامعلوم", "unspecified"}},
    {&Leaderboard::UnscpecifiedRankTxt, {"نامعلوم", "unspecified"}},
    {&Leaderboard::pleaswaittxt, {"در حال بررسی", "Please wait"}},
};

std::string welcomeOf(const std::string& name) { return std::string(services::localText(kWelcome)) + name; }

// A row template without this child, or a child without a Text component, is skipped silently.
void setChildText(engine::GameObject& row, std::string_view child, const std::string& text) {
    engine::GameObject* object = row.findChild(child);
    if (auto* t = object ? object->getComponent<engine::Text>() : nullptr) t->setText(text);
}

}  // namespace

Leaderboard::Leaderboard() : boardUrl(boardRequest().path), rankUrl(rankRequest().path) {
    defineHandler("OpenLboardPanel", [this] { OpenLboardPanel(); });
    defineHandler("ReqLBAndRank", [this] { ReqLBAndRank(); });
    defineHandler("closeserverAlert", [this] { closeserverAlert(); });
    defineHandler("CloseLboardPanel", [this] { CloseLboardPanel(); });
}

void Leaderboard::onStart() { ApplyBoardTexts(); }

void Leaderboard::ApplyBoardTexts() {
    // A stored "email" is what counts as signed in here; "uname" only supplies the name to greet.
    if (engine::Settings::getString("email", "").empty()) {
        engine::setText(unametxt, services::localText(kSignUpFirst));
        if (unametxt) unametxt->setColor(kSignedOutColor);
    } else {
        greet();
    }
    engine::setText(salamtxt, services::localText(kHello));
    for (const Title& title : kTitles) engine::setText(this->*title.field, services::localText(title.text));
}

void Leaderboard::greet() {
    engine::setText(unametxt, welcomeOf(engine::Settings::getString("uname", "")));
    // The colour has to be set along with the text, because ApplyBoardTexts may have left this
    // label red for a signed-out player.
    if (unametxt) unametxt->setColor(kGreetingColor);
}

void Leaderboard::OpenLboardPanel() {
    std::string name = engine::Settings::getString("uname", "");
    if (!name.empty()) engine::setText(unametxt, welcomeOf(name));
    // The check comes after the greeting, so a changed "uname" shows on each opening even when
    // nothing is fetched.
    if (boardLoaded) return;
    startRoutine(FetchBoard());
    if (!engine::Settings::getString("email", "").empty()) startRoutine(FetchRank());
}

void Leaderboard::ReqLBAndRank() {
    startRoutine(FetchRank());
    greet();
    // The count runs to the stored "emtz" without waiting for the rank answer; a handled answer
    // with a rank below kShownRanks writes its own score to the same label.
    startRoutine(services::countUp(allemtiaztxt, engine::Settings::getInt("emtz", 0), kScoreCountSeconds));
}

void Leaderboard::closeserverAlert() {
    engine::show(errorpanel, false);
    engine::show(pleasewait, false);
}

engine::Routine Leaderboard::FetchBoard() {
    // FetchRank switches this same panel and may hide it while the board request is pending, so
    // the failure branch below shows it again.
    engine::show(pleasewait, true);
    engine::FormFields form = services::buildForm(boardRequest(), {});
    engine::WebResult result = co_await services::postForm(boardRequest(), boardUrl, std::move(form));
    if (services::classify(result, boardRequest()) != services::Failure::None) {
        // An error page is no board: the panels stay until the alert is closed, and the next
        // opening fetches again.
        engine::show(pleasewait, true);
        engine::show(errorpanel, true);
        co_return;
    }
    engine::show(pleasewait, false);
    boardLoaded = true;
    // FillBoard gets a view into result.body, which stays alive in this routine until the call
    // returns; the split records are strings of their own.
    FillBoard(result.body);
}

void Leaderboard::FillBoard(std::string_view answer) {
    if (!parent) return;
    std::vector<std::vector<std::string>> records = services::splitRecords(answer);
    if (records.size() > static_cast<size_t>(kMaxRows)) {
        engine::Log::warning("the leaderboard answer holds " + std::to_string(records.size()) + " records; the first " +
                             std::to_string(kMaxRows) + " are shown");
        records.resize(kMaxRows);
    }
    parent->setRowTemplate(ItemObj.name);
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& fields = records[i];
        engine::GameObject& row = parent->addRow();
        setChildText(row, "UserName", fields[0]);
        // The rank shown is the record's position in the answer, not a field of it: the record at
        // index 0 gets "1". The server's order therefore decides the board.
        setChildText(row, "Rank", std::to_string(i + 1));
        // A record without "#" ends the board there; its row keeps the template's score.
        if (fields.size() < 2) return;
        setChildText(row, "Score", fields[1]);
    }
}

std::optional<Leaderboard::RankAnswer> Leaderboard::ParseRank(std::string_view answer) {
    std::vector<std::string> fields = services::splitFields(answer);
    if (fields.size() < 3) return std::nullopt;
    std::optional<int> rank = services::readWholeNumber(fields[0]);
    // The score is read only if the rank was, so the single test below covers both numbers.
    // "12#3400#abc" gives rank 12, score 3400 and name "abc"; "12#3400" has two fields and gives
    // nothing.
    std::optional<int> score = rank ? services::readWholeNumber(fields[1]) : std::nullopt;
    if (!score) return std::nullopt;
    return RankAnswer{*rank, *score, fields[2]};
}

engine::Routine Leaderboard::FetchRank() {
    engine::show(pleasewait, true);
    engine::FormFields form = services::buildForm(rankRequest(), {engine::Settings::getString("email", "")});
    engine::WebResult result = co_await services::postForm(rankRequest(), rankUrl, std::move(form));
    handleRank(result);
}

// A failed request or an answer that does not read leaves the texts and boardLoaded alone.
void Leaderboard::handleRank(const engine::WebResult& result) {
    // Hidden before the checks, so that the early returns cannot leave the wait panel up.
    engine::show(pleasewait, false);
    if (services::classify(result, rankRequest()) != services::Failure::None) return;
    std::optional<RankAnswer> answer = ParseRank(result.body);
    if (!answer) return;
    playerRank = answer->rank;
    playerScore = answer->score;
    playerName = answer->name;
    // Rank 199 is written to the labels, 200 is not; the three player fields are stored in both
    // cases.
    if (playerRank < kShownRanks) {
        engine::setText(unametxt, playerName);
        engine::setText(uranktxt, std::to_string(playerRank));
        engine::setText(allemtiaztxt, std::to_string(playerScore));
    }
    boardLoaded = true;
}

}  // namespace game
