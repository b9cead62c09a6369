#pragma once
// The folder where the game keeps this user's files: $XDG_DATA_HOME/wavegame, else
// ~/.local/share/wavegame. Files in it are replaced atomically so a crash never leaves half a file.

#include <string>

namespace engine {

class DataFolder {
public:
    static constexpr const char* kGameFolder = "wavegame";

    // The default folder for this user; "" when neither XDG_DATA_HOME nor a home folder is known.
    static std::string defaultPath();
    // Creates the folder and its parents (mode 0700). Returns "" or an error text.
    static std::string ensure(const std::string& path);
    // Writes `contents` to a temporary file beside `path`, flushes it to disk and renames it
    // over `path`. On failure the old file is left as it was; returns "" or an error text.
    static std::string writeAtomically(const std::string& path, const std::string& contents);
    // Reads a whole file. Returns false when it does not exist or cannot be read (`error` says why;
    // empty when it just does not exist).
    static bool read(const std::string& path, std::string& contents, std::string& error,
                     size_t maxBytes = 64u << 20);
};

}  // namespace engine
