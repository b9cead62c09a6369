#pragma once
// Right-to-left text: reorders text from reading order into display order, with Arabic-script
// letters turned into their joined presentation forms, so that a plain left-to-right renderer
// shows Persian mixed with digits and Latin words correctly.

#include <string>
#include <string_view>

namespace engine {

// Each line ("\n"-separated) is ordered on its own; its base direction follows its first strong
// letter (left to right when there is none). Pure: depends on nothing but the text.
std::string bidiVisualOrder(std::string_view logical);

}  // namespace engine
