#pragma once
// The folder where the game keeps this user's files: $XDG_DATA_HOME/wavegame, else
// ~/.local/share/wavegame. Files in it are replaced atomically so a crash never leaves half a file.

#include <string>
#include <vector>

namespace engine {

class DataFolder {
public:
    static constexpr const char* kGameFolder = "wavegame";
    // What a temporary file's name adds to the name of the file it will replace, before six
    // characters of its own.
    static constexpr const char* kTemporaryMark = ".tmp-";

    // The default folder for this user; "" when neither XDG_DATA_HOME nor a home folder is known.
    static std::string defaultPath();
    // Creates the folder and its parents (mode 0700). Returns "" or an error text.
    static std::string ensure(const std::string& path);
    // Writes `contents` to a temporary file of a unique name beside `path`, flushes it to disk
    // and renames it over `path`. On failure the old file is left as it was; returns "" or an
    // error text.
    static std::string writeAtomically(const std::string& path, const std::string& contents);
    // Removes the temporary files that writes of `path` left behind when they were cut off
    // (the game killed mid-write). Only safe while no write of `path` can be under way.
    // Returns the paths removed.
    static std::vector<std::string> removeTemporaries(const std::string& path);
    // Reads a whole regular file of at most `maxBytes`. Returns false when it does not exist or
    // cannot be read (`error` says why; empty when it just does not exist). A named pipe, socket,
    // device or folder in its place is never opened: `error` says what it is.
    static bool read(const std::string& path, std::string& contents, std::string& error, size_t maxBytes);
};

}  // namespace engine
