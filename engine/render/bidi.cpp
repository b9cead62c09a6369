/*
 * Splits UTF-8 text at newlines and has FriBidi put each line into display order and join its
 * letters, working on whole code points in between.
 */
#include "engine/render/bidi.h"

#include "engine/core/utf8.h"

#include <fribidi.h>

#include <vector>

namespace engine {
namespace {

std::string orderLine(std::u32string_view line) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1, 0);
    // A neutral base lets FriBidi take the direction from the line's own letters.
    FriBidiParType base = FRIBIDI_PAR_ON;
    auto length = static_cast<FriBidiStrIndex>(logical.size());
    // When FriBidi fails, the line is kept in reading order rather than lost.
    if (!fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, nullptr, nullptr))
        return utf8::encode(line);
    std::u32string out;
    out.reserve(logical.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        // Ligatures leave a fill character where their second letter was.
        if (visual[i] == FRIBIDI_CHAR_FILL) continue;
        out.push_back(static_cast<char32_t>(visual[i]));
    }
    return utf8::encode(out);
}

}  // namespace

std::string bidiVisualOrder(std::string_view logical) {
    std::u32string text = utf8::decode(logical);
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(U'\n', start);
        // For "ab\ncd" the first pass takes 0 to 2 and the next starts at 3; a trailing newline
        // yields one last empty line, so the newline count is unchanged.
        out += orderLine(std::u32string_view(text).substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
        if (end == std::u32string::npos) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

}  // namespace engine
