/*
 * Cuts the text answers of the web service into fields and records, and reads whole numbers from
 * them. Records end with ";" and their fields are parted by "#". The pieces are copied into
 * strings, so they may outlive the answer they came from.
 */
#include "services/answer_reader.h"

#include "engine/core/split.h"

#include <charconv>
#include <limits>

namespace game::services {

namespace {

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::string_view piece : engine::splitAt(text, separator)) pieces.emplace_back(piece);
    return pieces;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::vector<std::string> splitFields(std::string_view answer) { return splitAt(answer, '#'); }

std::vector<std::vector<std::string>> splitRecords(std::string_view answer) {
    std::vector<std::string> pieces = splitAt(answer, ';');
    // "a#b;c#d;" gives two records of two fields; an answer without ";" gives none.
    pieces.pop_back();  // what follows the last ";"
    std::vector<std::vector<std::string>> records;
    records.reserve(pieces.size());
    for (const std::string& piece : pieces) records.push_back(splitFields(piece));
    return records;
}

// " -12\n" reads as -12, while "", "+", "12a" and "--5" give nothing.
std::optional<int> readWholeNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Wider than int, since the smallest int, -2147483648, has a magnitude that int cannot hold.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars would take a second sign; the digits must be the whole rest.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
    long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace game::services
