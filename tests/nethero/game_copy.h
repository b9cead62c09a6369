#pragma once
// A copy of the built game started as its own process, headless, with its own settings folder,
// script, trace and output files in a test folder; its trace is read back once it has ended.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include <sys/types.h>

namespace nethero {

class GameCopy {
public:
    // A copy still running after this is killed, which fails the test that waits for it.
    static constexpr unsigned kHungSeconds = 120;

    GameCopy(std::string name, std::string folder);
    ~GameCopy();  // ends a copy still running
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    // Writes the script and starts the game with `arguments` after the copy's own
    // (--headless, --userdir, --script, --trace). False when the process could not start.
    bool start(const std::string& script, const std::vector<std::string>& arguments);
    // Waits for the end; the exit code, or -signal when a signal ended it.
    int wait();

    std::vector<nlohmann::json> trace() const;
    // The copy's own output, for a failure's message.
    std::string output() const;

private:
    std::string file(const std::string& suffix) const { return folder_ + "/" + name_ + suffix; }

    std::string name_, folder_;
    pid_t pid_ = -1;
};

}  // namespace nethero
