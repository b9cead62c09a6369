/*
 * Breaks text into display lines with a width function from the caller, then uses those lines to
 * pick a size or to draw. Words are gathered in reading order, but widths are taken from the
 * reordered line, since that is what gets drawn. fittingSize and drawText both measure through the
 * Painter, so a size is judged by the widths that drawing will use.
 */
#include "engine/render/text_layout.h"

#include "engine/core/text_lines.h"
#include "engine/render/bidi.h"
#include "engine/render/painter.h"

namespace engine {

std::vector<std::string> layoutLines(std::string_view text, const TextStyle& style, float maxWidth,
                                     const std::function<float(const std::string&)>& measureWidth) {
    auto display = [&](const std::string& line) { return style.visualOrder ? line : bidiVisualOrder(line); };
    std::vector<std::string> lines;
    for (std::string_view paragraph : splitLines(text)) {
        if (!style.wrap || maxWidth <= 0) {
            lines.push_back(display(std::string(paragraph)));
            continue;
        }
        std::string current;
        // An empty word counts too, so spaces survive: "a  b" splits into "a", "" and "b", and
        // joining them restores both spaces.
        bool hasWord = false;
        size_t start = 0;
        for (;;) {
            size_t space = paragraph.find(' ', start);
            std::string word(paragraph.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
            std::string candidate = hasWord ? current + " " + word : word;
            // The first word is taken unmeasured, or an overlong one would never find a line. At
            // 10 units per character and maxWidth 50, "aa bb" measures 50 and stays; adding "cc"
            // makes 80, so "cc" starts the next line.
            if (!hasWord || measureWidth(display(candidate)) <= maxWidth) {
                current = std::move(candidate);
            } else {
                lines.push_back(display(current));
                current = std::move(word);
            }
            hasWord = true;
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        lines.push_back(display(current));
    }
    return lines;
}

int fittingSize(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box, int minSize) {
    TextStyle trial = style;
    // Each size is laid out afresh because wrapping changes with it. minSize itself is returned
    // without being measured.
    for (; trial.size > minSize; --trial.size) {
        auto measure = [&](const std::string& line) { return painter.measureLine(line, trial.size).x; };
        const std::vector<std::string> lines = layoutLines(text, trial, box.w, measure);
        const float height = static_cast<float>(painter.lineHeight(trial.size)) * static_cast<float>(lines.size());
        bool fits = height <= box.h;
        // Height alone is not enough: an overlong word, or a line with wrap off, can be wider than
        // the box.
        for (const std::string& line : lines) fits = fits && measure(line) <= box.w;
        if (fits) return trial.size;
    }
    return minSize;
}

void drawText(Painter& painter, std::string_view text, const TextStyle& style, const Rect& box) {
    if (text.empty()) return;
    auto measure = [&](const std::string& line) { return painter.measureLine(line, style.size).x; };
    std::vector<std::string> lines = layoutLines(text, style, box.w, measure);
    float lineHeight = static_cast<float>(painter.lineHeight(style.size));
    float total = lineHeight * static_cast<float>(lines.size());
    float y = box.y;
    if (style.vAlign == VAlign::Middle) y = box.y + (box.h - total) * 0.5f;
    if (style.vAlign == VAlign::Bottom) y = box.y + box.h - total;
    for (const std::string& line : lines) {
        float width = measure(line);
        float x = box.x;
        if (style.hAlign == HAlign::Center) x = box.x + (box.w - width) * 0.5f;
        if (style.hAlign == HAlign::Right) x = box.x + box.w - width;
        painter.drawLine(line, style.size, {x, y}, style.color);
        y += lineHeight;
    }
}

}  // namespace engine
