/*
 * Copies a text to the clipboard through SDL and traces the attempt whether or not it worked.
 */
#include "engine/platform/share.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <SDL.h>

namespace engine {

bool Share::text(const std::string& text, const std::string& title) {
    bool onClipboard = false;
    // Without the video subsystem SDL has no clipboard to use, so the call is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        onClipboard = SDL_SetClipboardText(text.c_str()) == 0;
        if (!onClipboard) Log::warning(std::string("share: the clipboard refused the text: ") + SDL_GetError());
    }
    if (Trace::enabled()) Trace::event("share", {{"title", title}, {"text", text}, {"clipboard", onClipboard}});
    return onClipboard;
}

}  // namespace engine
