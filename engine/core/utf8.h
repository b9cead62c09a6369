#pragma once
// UTF-8 helpers for text entry, layout, the settings file and the log. Decoding never fails:
// invalid bytes decode as U+FFFD.

#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Reads the code point at `i` and moves `i` past it. A byte that starts no well-formed character
// (a stray or cut-short sequence, an overlong form, a surrogate, past U+10FFFF) gives nothing
// and moves `i` past that one byte.
std::optional<char32_t> readCodePoint(std::string_view text, size_t& i);
bool isValid(std::string_view text);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t codePoint);
size_t length(std::string_view text);          // in code points
std::string dropLast(std::string_view text);    // without its last code point
std::string firstCodePoints(std::string_view text, size_t count);
// The longest start of the text that is well formed and fits in `maxBytes`, cut between
// characters.
std::string cutToBytes(std::string_view text, size_t maxBytes);

}  // namespace engine::utf8
