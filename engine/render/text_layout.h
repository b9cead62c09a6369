#pragma once
// Laying text out in a box: line ends, word wrapping, right-to-left ordering, alignment.

#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Painter;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int size = 24;  // pixels
    Color color{1, 1, 1, 1};
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    bool visualOrder = false;  // the text is already in display order: no bidi pass
};

// The display lines of a text: paragraphs split at "\n", "\r\n" or "\r", words wrapped to
// maxWidth (when style.wrap; a word wider than the box stays whole), each line then put in
// display order unless style.visualOrder. Wrapping happens in reading order, so a wrapped
// right-to-left sentence starts on the first line.
std::vector<std::string> layoutLines(std::string_view text, const TextStyle& style, float maxWidth,
                                     const std::function<float(const std::string&)>& measureWidth);

// Draws the text in the box with the style's alignment; it may overflow the box.
void drawText(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box);

// The largest size from style.size down to minSize at which the text, laid out in the box,
// fits it; minSize when none does.
int fittingSize(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box, int minSize);

}  // namespace engine
