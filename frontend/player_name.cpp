#include "frontend/player_name.h"

#include "engine/render/text_renderer.h"
#include "frontend/persian_shaper.h"

namespace game {

void PlayerName::setName(const std::string& name) {
    auto* renderer = gameObject().getComponent<engine::TextRenderer>();
    if (!renderer) {
        engine::Log::error("name tag " + gameObject().name() + " has no text renderer");
        return;
    }
    // Already in display order: a second reordering would turn the name back.
    renderer->setVisualOrder(true);
    renderer->setText(PersianShaper::ShapeText(name));
}

}  // namespace game
