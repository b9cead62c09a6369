// Two copies of the game sharing one settings folder, as two players on one machine do in local
// network play: real processes, started together, each saving after every change.

#include "engine/platform/settings.h"
#include "engine/platform/settings_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Settings;

constexpr int kRounds = 30;
constexpr unsigned kHungCopySeconds = 120;  // a copy that hangs is killed, which fails the test

std::string key(int copy, const std::string& name) { return "copy" + std::to_string(copy) + "." + name; }
// Large enough that the two copies' writes overlap.
std::string padding(int copy, int round) { return std::string(128 << 10, static_cast<char>('a' + copy)) + std::to_string(round); }

// One copy's life; its exit code is the number of times it found the file unreadable, or 100
// when its last save did not reach the disk.
int runCopy(int copy, const std::string& folder, int barrier) {
    alarm(kHungCopySeconds);
    char go;
    while (::read(barrier, &go, 1) > 0) {
    }  // returns once the parent has let both copies go
    Settings::open(folder);
    int unreadable = 0;
    for (int round = 1; round <= kRounds; ++round) {
        Settings::setInt(key(copy, "round"), round);
        Settings::setInt(key(copy, "slot" + std::to_string(round % 5)), round);
        Settings::setString(key(copy, "padding"), padding(copy, round));
        Settings::setInt("shared", copy * 1000 + round);
        Settings::save();
        Settings::flush();
        std::string text = testsupport::readFile(Settings::folder() + "/" + Settings::kFileName);
        if (!engine::SettingsFile::parse(text).damage.empty()) ++unreadable;
    }
    bool saved = Settings::save() && Settings::flush();
    return saved ? std::min(unreadable, 99) : 100;
}

TEST(SettingsCopies, TwoCopiesSavingAtOnceLoseNothingEitherSetLast) {
    testsupport::TempDir dir;
    int barrier[2];
    ASSERT_EQ(::pipe(barrier), 0);
    pid_t copies[2];
    for (int copy = 1; copy <= 2; ++copy) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(barrier[1]);
            ::_exit(runCopy(copy, dir.path(), barrier[0]));
        }
        copies[copy - 1] = pid;
    }
    ::close(barrier[0]);
    ::close(barrier[1]);  // both copies start now

    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "a copy was killed (signal " << WTERMSIG(status) << ")";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "times a copy found the file unreadable (100: its last save failed)";
    }

    auto values = nlohmann::json::parse(testsupport::readFile(dir.file(Settings::kFileName)))["values"];
    for (int copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(values[key(copy, "round")], kRounds);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(values[key(copy, "slot" + std::to_string(slot))], kRounds - (kRounds - slot) % 5);
        EXPECT_EQ(values[key(copy, "padding")], padding(copy, kRounds));
    }
    int shared = values["shared"];
    EXPECT_TRUE(shared == 1000 + kRounds || shared == 2000 + kRounds) << shared;
}

}  // namespace
