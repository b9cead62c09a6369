#include "frontend/persian_shaper.h"

#include "engine/core/text_lines.h"
#include "engine/core/utf8.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace game {
namespace {

enum class Joining { Dual, Right };
enum class Alone { Base, Isolated };  // what the base letter shows with no neighbour

struct Letter {
    char32_t base;
    char32_t isolated;  // the presentation form standing alone; the other forms follow it
    Joining joining;
    Alone alone;
};

// The covered letters. Alef maksura joins only the letter before it here, unlike the standard.
constexpr Letter kLetters[] = {
    {0x0622, 0xFE81, Joining::Right, Alone::Base},     {0x0623, 0xFE83, Joining::Right, Alone::Isolated},
    {0x0624, 0xFE85, Joining::Right, Alone::Isolated}, {0x0625, 0xFE87, Joining::Right, Alone::Isolated},
    {0x0626, 0xFE89, Joining::Dual, Alone::Isolated},  {0x0627, 0xFE8D, Joining::Right, Alone::Base},
    {0x0628, 0xFE8F, Joining::Dual, Alone::Base},      {0x0629, 0xFE93, Joining::Right, Alone::Isolated},
    {0x062A, 0xFE95, Joining::Dual, Alone::Base},      {0x062B, 0xFE99, Joining::Dual, Alone::Base},
    {0x062C, 0xFE9D, Joining::Dual, Alone::Base},      {0x062D, 0xFEA1, Joining::Dual, Alone::Base},
    {0x062E, 0xFEA5, Joining::Dual, Alone::Base},      {0x062F, 0xFEA9, Joining::Right, Alone::Base},
    {0x0630, 0xFEAB, Joining::Right, Alone::Base},     {0x0631, 0xFEAD, Joining::Right, Alone::Base},
    {0x0632, 0xFEAF, Joining::Right, Alone::Base},     {0x0633, 0xFEB1, Joining::Dual, Alone::Base},
    {0x0634, 0xFEB5, Joining::Dual, Alone::Base},      {0x0635, 0xFEB9, Joining::Dual, Alone::Base},
    {0x0636, 0xFEBD, Joining::Dual, Alone::Base},      {0x0637, 0xFEC1, Joining::Dual, Alone::Base},
    {0x0638, 0xFEC5, Joining::Dual, Alone::Base},      {0x0639, 0xFEC9, Joining::Dual, Alone::Base},
    {0x063A, 0xFECD, Joining::Dual, Alone::Base},      {0x0641, 0xFED1, Joining::Dual, Alone::Base},
    {0x0642, 0xFED5, Joining::Dual, Alone::Base},      {0x0643, 0xFED9, Joining::Dual, Alone::Isolated},
    {0x0644, 0xFEDD, Joining::Dual, Alone::Base},      {0x0645, 0xFEE1, Joining::Dual, Alone::Base},
    {0x0646, 0xFEE5, Joining::Dual, Alone::Base},      {0x0647, 0xFEE9, Joining::Dual, Alone::Base},
    {0x0648, 0xFEED, Joining::Right, Alone::Base},     {0x0649, 0xFEEF, Joining::Right, Alone::Isolated},
    {0x064A, 0xFEF1, Joining::Dual, Alone::Isolated},  {0x067E, 0xFB56, Joining::Dual, Alone::Base},
    {0x0686, 0xFB7A, Joining::Dual, Alone::Base},      {0x0698, 0xFB8A, Joining::Right, Alone::Base},
    {0x06A9, 0xFB8E, Joining::Dual, Alone::Base},      {0x06AF, 0xFB92, Joining::Dual, Alone::Base},
    {0x06CC, 0xFBFC, Joining::Dual, Alone::Base},
};

struct Entry {
    PersianShaper::Forms forms;
    bool joinsNext;
    bool joinsPrevious;
};

// Presentation forms follow the isolated one: final, then initial and medial for a letter that
// joins both ways. A letter joining only backwards has no initial or medial form: joined to the
// letter after it, it looks as it would without that letter.
PersianShaper::Forms formsOf(const Letter& letter, char32_t alone) {
    char32_t i = letter.isolated;
    if (letter.joining == Joining::Dual) return {alone, i + 1, i + 2, i + 3};
    return {alone, i + 1, i, i + 1};
}

const std::unordered_map<char32_t, Entry>& table() {
    static const std::unordered_map<char32_t, Entry> entries = [] {
        std::unordered_map<char32_t, Entry> t;
        for (const Letter& letter : kLetters) {
            bool dual = letter.joining == Joining::Dual;
            char32_t alone = letter.alone == Alone::Base ? letter.base : letter.isolated;
            t[letter.base] = {formsOf(letter, alone), dual, true};
            t[letter.isolated] = {formsOf(letter, letter.isolated), dual, true};
        }
        return t;
    }();
    return entries;
}

const Entry* entryOf(char32_t ch) {
    auto it = table().find(ch);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace

const PersianShaper::Forms* PersianShaper::letterForms(char32_t ch) {
    const Entry* e = entryOf(ch);
    return e ? &e->forms : nullptr;
}

bool PersianShaper::joinsNext(char32_t ch) {
    const Entry* e = entryOf(ch);
    return e && e->joinsNext;
}

bool PersianShaper::joinsPrevious(char32_t ch) {
    const Entry* e = entryOf(ch);
    return e && e->joinsPrevious;
}

bool PersianShaper::IsShapingCandidate(char32_t ch) {
    return (ch >= 0x0600 && ch <= 0x06FF) || (ch >= 0xFE70 && ch <= 0xFEFF);
}

// Whether `current` itself joins forward plays no part: a backwards-only letter's initial and
// medial slots make the difference.
char32_t PersianShaper::ShapeLetter(char32_t previous, char32_t current, char32_t next) {
    const Forms* forms = letterForms(current);
    if (!forms) return current;
    int slot = (joinsNext(previous) ? 1 : 0) + (joinsPrevious(next) ? 2 : 0);
    return (*forms)[slot];
}

std::string PersianShaper::ShapeLine(std::string_view line) {
    std::u32string in = engine::utf8::decode(line);
    std::u32string out;
    std::u32string run;  // other characters, kept in their own order
    auto flushRun = [&] {
        out.append(run.rbegin(), run.rend());
        run.clear();
    };
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t ch = in[i];
        if (!IsShapingCandidate(ch)) {
            run.push_back(ch);
            continue;
        }
        // The raw neighbours of the input, shaped or not.
        char32_t previous = i > 0 ? in[i - 1] : 0;
        char32_t next = i + 1 < in.size() ? in[i + 1] : 0;
        flushRun();
        out.push_back(ShapeLetter(previous, ch, next));
    }
    flushRun();
    std::reverse(out.begin(), out.end());
    return engine::utf8::encode(out);
}

std::string PersianShaper::ShapeText(std::string_view text) {
    std::vector<std::string_view> lines = engine::splitLines(text);
    // A line end at the very end of the text (or no text at all) adds no empty line.
    if (lines.back().empty()) lines.pop_back();
    std::string shaped;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) shaped += '\n';
        shaped += ShapeLine(lines[i]);
    }
    return shaped;
}

}  // namespace game
