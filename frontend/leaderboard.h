#pragma once
// The leaderboard panel: the best players, fetched the first time the panel opens, and the
// signed-in player's own rank and total score, fetched then and after every sign-in.

#include "engine/core/engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ScrollList;
class Text;
struct WebResult;
}  // namespace engine

namespace game {

class Leaderboard : public engine::Component {
public:
    // The board row: a template with child texts "UserName", "Rank" and "Score".
    engine::Prefab ItemObj;
    engine::Handle<engine::ScrollList> parent;  // the rows go at its end
    engine::Handle<engine::GameObject> pleasewait, errorpanel;
    engine::Handle<engine::Text> unametxt, salamtxt, allemtiaztxt, uranktxt;
    engine::Handle<engine::Text> TopTenUsertxt, TitleNameTxt, TitleScoreTxt, TitleRanktxt, TotalScoretxt, YourRankTxt;
    engine::Handle<engine::Text> UnscpecifiedScoreTxt, UnscpecifiedRankTxt, pleaswaittxt;

    std::string boardUrl, rankUrl;  // paths on the game's web service
    bool boardLoaded = false;       // a board or rank answer was handled: opening fetches nothing
    int playerRank = 0, playerScore = 0;
    std::string playerName;

    static constexpr int kShownRanks = 200;     // ranks from here on leave the placeholders
    static constexpr int kMaxRows = 100;        // more records than the board can sensibly show are dropped
    static constexpr float kScoreCountSeconds = 0.8f;
    static constexpr engine::Color kSignedOutColor{1, 0, 0, 1};
    static constexpr engine::Color kGreetingColor{1, 0.92f, 0.016f, 1};

    // One rank answer: rank, total score and user name separated by "#".
    struct RankAnswer {
        int rank = 0;
        int score = 0;
        std::string name;
    };
    // None unless all three fields are there and the two numbers read.
    static std::optional<RankAnswer> ParseRank(std::string_view answer);

    Leaderboard();

    void OpenLboardPanel();
    // After a sign-in or sign-up: the rank again, the greeting and the total counted up.
    void ReqLBAndRank();
    // Hides the error panel, and the wait panel shown with it.
    void closeserverAlert();
    void CloseLboardPanel() {}

    void onStart() override;

private:
    void ApplyBoardTexts();
    void greet();
    engine::Routine FetchBoard();
    engine::Routine FetchRank();
    void FillBoard(std::string_view answer);
    void handleRank(const engine::WebResult& result);
};

}  // namespace game
