#pragma once
// Right-to-left shaping of player names for a renderer that neither joins Arabic-script letters
// nor lays text out right to left: each covered Persian or Arabic letter takes the presentation
// form its neighbours call for, and the line is reversed, while runs of other characters (Latin
// letters, European digits, spaces, punctuation) keep their own order. The result is drawn in
// visual order, with no further bidi pass. No lam-alef ligature is made.

#include <array>
#include <string>
#include <string_view>

namespace game {

class PersianShaper {
public:
    // The four forms of a letter: alone, joined to the letter before only (final), to the
    // letter after only (initial), to both (medial).
    using Forms = std::array<char32_t, 4>;

    // A text of one or more lines ("\n", "\r" or "\r\n" end a line); the shaped lines come back
    // joined by "\n", with nothing after the last.
    static std::string ShapeText(std::string_view text);
    // One line.
    static std::string ShapeLine(std::string_view line);
    // U+0600 to U+06FF and U+FE70 to U+FEFF.
    static bool IsShapingCandidate(char32_t ch);
    // The form of `current` between `previous` and `next` (0 for none): itself when it is no
    // covered letter.
    static char32_t ShapeLetter(char32_t previous, char32_t current, char32_t next);

    // The forms of a covered letter (its base code or its isolated form); nullptr for any other.
    static const Forms* letterForms(char32_t ch);
    // Whether a covered letter joins the letter after it, and the one before it.
    static bool joinsNext(char32_t ch);
    static bool joinsPrevious(char32_t ch);
};

}  // namespace game
