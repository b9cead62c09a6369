#pragma once
// Sharing a text: a stand-in for the phone's share sheet. The text goes to the clipboard when a
// video subsystem is running, and is traced: {"ev":"share","title","text","clipboard"}.

#include <string>

namespace engine {

class Share {
public:
    // Returns true when the text was put on the clipboard.
    static bool text(const std::string& text, const std::string& title = "Share");
};

}  // namespace engine
