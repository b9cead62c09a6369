/*
 * Converts between UTF-8 bytes and code points. readCodePoint() is the one strict decoder that the
 * reading functions rely on. next() wraps it and puts U+FFFD for a malformed byte, while isValid()
 * and cutToBytes() stop there instead. A malformed byte moves the index by exactly one, so the
 * loops make progress and agree on how such bytes count.
 */
#include "engine/core/utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at `i` and advances `i`; a malformed byte gives U+FFFD.
char32_t next(std::string_view s, size_t& i) { return readCodePoint(s, i).value_or(kReplacement); }

// Start of the last code point (a lead byte or a stray byte).
size_t lastStart(std::string_view s) {
    if (s.empty()) return 0;
    // Steps back over at most three continuation bytes (10xxxxxx), the most that can follow a lead
    // byte.
    size_t i = s.size() - 1;
    int steps = 0;
    while (i > 0 && steps < 3 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i, ++steps;
    // Keep a stray continuation byte on its own when no valid lead precedes it.
    size_t probe = i;
    next(s, probe);
    // If the character read from i stops short of the end, the last byte is a stray. For 41 80 the
    // read from 0 ends at 1, so 1 is returned and only 80 is dropped.
    return probe == s.size() ? i : s.size() - 1;
}

}  // namespace

std::optional<char32_t> readCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // The first byte is read unchecked, so `i` must be below the text's size.
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        // `minimum` is the smallest value that needs this length; it rejects overlong forms such
        // as C0 80, which would decode to 0.
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    if (i + extra >= s.size()) {  // cut short
        ++i;
        return std::nullopt;
    }
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again: C3 41
        // gives one failure, then "A".
        if ((b & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        // Six bits per byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += extra + 1;
    return cp;
}

bool isValid(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (!readCodePoint(text, i)) return false;
    return true;
}

std::u32string decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so this is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

void append(std::string& out, char32_t cp) {
    // Values that UTF-8 cannot carry are replaced, so the bytes added here are well formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9: the top bits 3 go in the lead, the low bits 0x29 in the second byte.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) append(out, cp);
    return out;
}

size_t length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) next(text, i);
    return n;
}

std::string dropLast(std::string_view text) { return std::string(text.substr(0, lastStart(text))); }

std::string firstCodePoints(std::string_view text, size_t count) {
    // A malformed byte counts as one code point and is copied unchanged; a count past the end
    // returns the whole text.
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) next(text, i);
    return std::string(text.substr(0, i));
}

std::string cutToBytes(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    // `end` follows only characters that read well and fit: "a" plus a two-byte character with
    // maxBytes 2 gives "a".
    for (size_t i = 0; i < text.size() && readCodePoint(text, i) && i <= maxBytes;) end = i;
    return std::string(text.substr(0, end));
}

}  // namespace engine::utf8
