#pragma once
// The menu's own look beside the scene kit: its panels are opaque, so the buttons under an open
// panel do not show through.

#include "engine/ui/panel.h"
#include "scenes/kit/scene_kit.h"

#include <string>

namespace scenes::menu {

inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.14f, 1};

// A centred opaque panel, shown or hidden.
inline engine::GameObject& opaquePanel(engine::GameObject& parent, std::string name, engine::Vec2 size, bool shown) {
    engine::GameObject& object = kit::dialog(parent, std::move(name), size, shown);
    object.getComponent<engine::Panel>()->setColor(kPanelColor);
    return object;
}

}  // namespace scenes::menu
