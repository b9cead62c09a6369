#pragma once
// What "sound on" means: the setting "sound" holds "off" while the player has muted the game
// (the menu writes "off" or ""); any other value plays sound.

#include "engine/platform/settings.h"

namespace game::services {

inline bool soundOn() { return engine::Settings::getString("sound", "") != "off"; }

}  // namespace game::services
