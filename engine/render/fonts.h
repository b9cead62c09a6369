#pragma once
// The game's font (DejaVu Sans) at any pixel size, opened once per size. Without the font
// file, text is skipped and the log says so once; the game goes on.

#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The font at this size, or nullptr when it cannot be opened.
    static TTF_Font* get(int pixelSize);
    static void setPath(std::string path);  // takes effect for sizes not opened yet
    static void shutdown();                 // closes every font
};

}  // namespace engine
