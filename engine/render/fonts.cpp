/*
 * Opens fonts on first use and keeps one per pixel size in a process-wide state. A failure turns
 * off further opening until setPath() or shutdown() clears it.
 */
#include "engine/render/fonts.h"

#include "engine/core/log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

struct FontState {
    std::string path = Fonts::kDefaultPath;
    std::map<int, TTF_Font*> bySize;
    bool initialised = false;
    bool failed = false;  // reported once
};

FontState& state() {
    // Never destroyed: fonts stay open (and reachable) until shutdown() or the process ends.
    static FontState* s = new FontState;
    return *s;
}

}  // namespace

TTF_Font* Fonts::get(int pixelSize) {
    FontState& s = state();
    // Sizes outside the range share the nearest entry, so 2 and 4 return the same font and the
    // cache holds at most 397.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = s.bySize.find(pixelSize);
    // Looked up before the failure flag, so sizes already open keep working after another fails.
    if (it != s.bySize.end()) return it->second;
    if (s.failed) return nullptr;
    if (!s.initialised) {
        if (TTF_Init() != 0) {
            Log::error(std::string("text is off: the font library did not start: ") + TTF_GetError());
            s.failed = true;
            return nullptr;
        }
        s.initialised = true;
    }
    TTF_Font* font = TTF_OpenFont(s.path.c_str(), pixelSize);
    if (!font) {
        Log::error("text is off: cannot open the font " + s.path + " (install fonts-dejavu-core): " + TTF_GetError());
        s.failed = true;
        return nullptr;
    }
    // Lines arrive already in display order, so shaping runs left to right.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    s.bySize[pixelSize] = font;
    return font;
}

void Fonts::setPath(std::string path) {
    state().path = std::move(path);
    state().failed = false;
}

void Fonts::shutdown() {
    FontState& s = state();
    // Fonts must be closed before TTF_Quit. Pointers handed out by get() are dead afterwards, but
    // a later get() starts the library again with the same path.
    for (auto& [size, font] : s.bySize) TTF_CloseFont(font);
    s.bySize.clear();
    if (s.initialised) TTF_Quit();
    s.initialised = false;
    s.failed = false;
}

}  // namespace engine
