/*
 * Rebuilds text one character at a time, replacing what escapeOf marks as unprintable and stopping
 * before the size limit would be passed.
 */
#include "engine/core/outside_text.h"

#include "engine/core/utf8.h"

#include <cstdio>

namespace engine {
namespace {

std::string escaped(const char* form, unsigned value) {
    // The longest form, a backslash, u and four digits, takes 6 characters plus the terminator.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, value);
    return buffer;
}

// How one character (or one stray byte) is shown; empty when it is shown as it is.
std::string escapeOf(std::string_view text, size_t start, std::optional<char32_t> cp) {
    if (!cp) return escaped("\\x%02x", static_cast<unsigned char>(text[start]));
    switch (*cp) {
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    if (*cp < 0x20 || *cp == 0x7F) return escaped("\\x%02x", static_cast<unsigned>(*cp));
    if (*cp >= 0x80 && *cp <= 0x9F) return escaped("\\u%04x", static_cast<unsigned>(*cp));
    return {};
}

}  // namespace

std::string outsideText(std::string_view text, size_t maxBytes) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        // Moves i past the character; the loop has no other step.
        std::optional<char32_t> cp = utf8::readCodePoint(text, i);
        std::string escape = escapeOf(text, start, cp);
        std::string_view piece = escape.empty() ? text.substr(start, i - start) : std::string_view(escape);
        // Pieces go in whole, so an escape is never split. With maxBytes 3, "ab" and a line feed
        // would need 4 bytes, so "ab" is kept. The note comes on top of the limit.
        if (out.size() + piece.size() > maxBytes) {
            out += " [cut: " + std::to_string(text.size()) + " bytes in all]";
            break;
        }
        out += piece;
    }
    return out;
}

}  // namespace engine
