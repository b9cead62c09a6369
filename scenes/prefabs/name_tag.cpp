#include "scenes/prefabs/name_tag.h"

#include "actors/hero/follow.h"
#include "engine/core/engine.h"
#include "engine/render/text_renderer.h"
#include "frontend/player_name.h"
#include "scenes/prefabs/network_heroes.h"

namespace scenes::prefabs {

namespace {
constexpr float kLineHeight = 0.45f;  // world units, about a third of a hero's height
constexpr engine::Color kNameColor{1, 1, 0.85f, 1};
constexpr float kAboveTheCircle = 1.7f;  // in circle radii above the hero's centre
}  // namespace

// The session manager names the copy after its player and calls PlayerName::setName.
void registerNameTag() {
    engine::Templates::define(kPlayerNameTag, "Untagged", [](engine::GameObject& root) {
        auto& text = root.addComponent<engine::TextRenderer>();
        text.setLineHeight(kLineHeight);
        text.setColor(kNameColor);
        text.setVisualOrder(true);  // the shaper lays the name out already
        root.addComponent<game::PlayerName>();
        // The session sets its hero as the target; the tag floats centred over the hero's head.
        root.addComponent<game::Follow>().offset = {kNetworkHeroCircleRadius, kAboveTheCircle, 0};
    });
}

}  // namespace scenes::prefabs
