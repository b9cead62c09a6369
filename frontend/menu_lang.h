#pragma once
// The menu's fixed texts, set when the menu starts in the language stored under "lang": "fa",
// "eng" or "turkish" (the menu's own start-up has stored one by then). Any other value leaves
// the texts the scene gives them. A language change reloads the menu, which sets them anew.

#include "engine/core/engine.h"

#include <span>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class MenuLang : public engine::Component {
public:
    engine::Handle<engine::Text> acctxt;                  // user-account button
    engine::Handle<engine::Text> letsRocktxt;             // play button
    engine::Handle<engine::Text> offlinebtntxt;           // two players on one device
    engine::Handle<engine::Text> onlinebtntxt;            // online two-player
    engine::Handle<engine::Text> quitxt;                  // quit button
    engine::Handle<engine::Text> chooseleveltitle;        // title of the level panels
    engine::Handle<engine::Text> fivewavesonefloorTxt;    // label of the five-wave levels
    engine::Handle<engine::Text> tenwavesonefloorTxt;     // label of the ten-wave levels
    engine::Handle<engine::Text> twentywavesonefloorTxt;  // label of the twenty-wave levels
    engine::Handle<engine::Text> fiftywavesonefloorTxt;   // label of the fifty-wave levels
    engine::Handle<engine::Text> signuptiptxt;            // reminder to sign up or log in before playing
    engine::Handle<engine::Text> serverAlerttxt;          // server-error alert
    engine::Handle<engine::Text> CloseSalerttxt;          // its close button
    engine::Handle<engine::Text> coinTipTxt;              // tip in the coin dialog
    engine::Handle<engine::Text> CloseCointxt;            // the coin dialog's close button
    engine::Handle<engine::Text> wereworkingtxt;          // panel for a part still being built
    engine::Handle<engine::Text> Closewereworking;        // its close button
    engine::Handle<engine::Text> storyTrailerTxt;         // question of the story offer
    engine::Handle<engine::Text> sure;                    // accept the story offer
    engine::Handle<engine::Text> Nothanks;                // decline it
    engine::Handle<engine::Text> emailrulestxt;           // warning to a player without an account
    engine::Handle<engine::Text> iunderstandtxt;          // its button
    engine::Handle<engine::Text> gettingLogindata;        // fetching the account data failed

    // A text element and what it says in each language.
    struct Row {
        engine::Handle<engine::Text> MenuLang::*field;
        std::string_view fa, eng, turkish;
    };
    static std::span<const Row> rows();

    void applyMenuTexts();
    void onStart() override { applyMenuTexts(); }
};

}  // namespace game
