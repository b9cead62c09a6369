/*
 * Runs the game as a child process whose script, settings, trace and output live in files named
 * through file(). Call start, then wait, and only then read the trace or output, which may be
 * incomplete while the child runs.
 */
#include "tests/nethero/game_copy.h"

#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

extern char** environ;

namespace nethero {

GameCopy::GameCopy(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

GameCopy::~GameCopy() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);  // timeout(1) passes it on to the game
        // Reaping the child here keeps it from staying behind as a zombie.
        wait();
    }
}

bool GameCopy::start(const std::string& script, const std::vector<std::string>& arguments) {
    testsupport::writeFile(file(".script"), script);
    // Through timeout(1): a copy that never ends is ended, and its waiter sees a failure.
    std::vector<std::string> words = {"timeout", "-s", "KILL", std::to_string(kHungSeconds), GAME_BINARY,
                                      "--headless", "--userdir", file(".settings"), "--script", file(".script"),
                                      "--trace", file(".jsonl")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, so words must not change until the spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = file(".out");
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the open, or stderr would go to the parent's stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    int failed = posix_spawnp(&pid_, "timeout", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) pid_ = -1;
    return !failed;
}

int GameCopy::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t ended = ::waitpid(pid_, &status, 0);
    // Forgetting the pid makes a second wait return -1 and keeps the destructor from signalling a
    // reused pid.
    pid_ = -1;
    if (ended <= 0) return -1;
    // Exit code 3 gives 3; death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<nlohmann::json> GameCopy::trace() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(testsupport::readFile(file(".jsonl")));
    // A malformed line does not throw but adds a discarded JSON value to the list.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) events.push_back(nlohmann::json::parse(line, nullptr, false));
    return events;
}

std::string GameCopy::output() const { return testsupport::readFile(file(".out")); }

}  // namespace nethero
