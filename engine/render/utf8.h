#pragma once
// UTF-8 helpers for text entry and layout. Invalid bytes decode as U+FFFD, never fail.

#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t codePoint);
size_t length(std::string_view text);          // in code points
std::string dropLast(std::string_view text);    // without its last code point
std::string firstCodePoints(std::string_view text, size_t count);

// Well-formed UTF-8: no stray or missing continuation bytes, overlong forms, surrogates or
// code points above U+10FFFF.
bool isValid(std::string_view text);
// The longest start of a valid text that fits in `maxBytes`, cut between code points.
std::string cutToBytes(std::string_view text, size_t maxBytes);
// Valid text as it is; every byte of a malformed sequence written as \xNN (for logs and traces).
std::string escapeInvalid(std::string_view text);

}  // namespace engine::utf8
