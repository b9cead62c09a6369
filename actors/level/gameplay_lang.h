#pragma once
// The level's fixed texts (panel messages and button labels), set once when the level is built
// in the menu language stored under "lang": "fa", "eng" or "turkish". Any other value leaves
// the texts the scene gives them.

#include "engine/core/engine.h"

#include <string_view>

namespace engine {
class Text;
}

namespace game {

class GameplayLang : public engine::Component {
public:
    engine::Handle<engine::Text> choosecharTxt;   // title of the character-choice panel
    engine::Handle<engine::Text> emtiaztxt;       // label beside the points
    engine::Handle<engine::Text> continuetxt;     // pause panel: continue button
    engine::Handle<engine::Text> gotomenutxt;     // pause panel: menu button
    engine::Handle<engine::Text> resetTxt;        // pause panel: restart button
    engine::Handle<engine::Text> quittxt;         // pause panel: quit button
    engine::Handle<engine::Text> boxAlerttxt;     // box-destroyed panel: message
    engine::Handle<engine::Text> boxTryAgaintxt;  // box-destroyed panel: try-again button
    engine::Handle<engine::Text> boxmenutxt;      // box-destroyed panel: menu button
    engine::Handle<engine::Text> gameovertxt;     // game-over panel: message
    engine::Handle<engine::Text> resetGOverbtntxt;// game-over panel: restart button
    engine::Handle<engine::Text> govermentbtntxt; // game-over panel: menu button
    engine::Handle<engine::Text> wintxt;          // win panel: message
    engine::Handle<engine::Text> nextleveltxt;    // win panel: next-level button
    engine::Handle<engine::Text> winmenutxt;      // win panel: menu button
    engine::Handle<engine::Text> missiontxt;      // mission panel: message
    engine::Handle<engine::Text> closemissiontxt; // mission panel: close button

    void onCreate() override;

    // A text element and what it says in each language.
    struct Row {
        engine::Handle<engine::Text> GameplayLang::*field;
        std::string_view fa, eng, turkish;
    };
};

}  // namespace game
