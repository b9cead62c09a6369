/*
 * Takes the settings store through its life on disk: open reads settings.json from a folder, set
 * and remove change the values in memory, save queues a write for the background writer, and flush
 * waits for the outcome. A reset followed by an open plays the part of a restart, so whatever is
 * read afterwards came from the file. Around this the tests damage the file, block the write or
 * hold the lock file as another copy of the game would, then compare the file, the log and the
 * files kept aside. The store is static, so the fixture opens it in a temporary folder before each
 * test and resets it afterwards.
 */
#include "engine/platform/data_folder.h"
#include "engine/platform/file_lock.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/settings_file.h"
#include "engine/platform/settings_writer.h"
#include "engine/core/scene_manager.h"
#include "engine/runner/extensions.h"
#include "tests/support/frame_runner.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using engine::Settings;
using testsupport::LogCapture;
using testsupport::TempDir;
using testsupport::TraceCapture;
namespace fs = std::filesystem;

namespace {

// Gives each test an open store in a folder of its own. TearDown resets the store before dir is
// destroyed, so the store does not outlive its folder.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::open(dir.path()); }
    void TearDown() override { Settings::reset(); }

    std::string settingsFile() const { return dir.file(Settings::kFileName); }
    // A restart: the store is forgotten and read again from its folder.
    void restart() {
        // Several tests come here straight from save() without a flush, so they also require that
        // a queued write is not lost by the reset.
        Settings::reset();
        Settings::open(dir.path());
    }
    // Matches by the start of the name only, because the rest differs from file to file. The
    // entries come in no particular order and may be of any kind, folders and links included.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> found;
        for (auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("settings.json.damaged-", 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

    TempDir dir;
};

TEST_F(SettingsTest, ValuesKeepTheirTypeAcrossARestart) {
    Settings::setString("uname", "بازیکن one");
    Settings::setString("empty", "");
    Settings::setString("bytes", std::string("\xff\xfe ok", 5));  // not UTF-8, kept byte for byte
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    Settings::setInt("cnAmnt", -2147483647 - 1);
    Settings::setInt("savegsingle", 12);
    Settings::setFloat("volume", 0.1f);
    Settings::setFloat("whole", 3.0f);
    Settings::setString("gone", "x");
    Settings::remove("gone");
    ASSERT_TRUE(Settings::save());

    restart();
    EXPECT_EQ(Settings::getString("uname"), "بازیکن one");
    EXPECT_TRUE(Settings::has("empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(Settings::getString("empty", "default"), "");
    EXPECT_EQ(Settings::getString("bytes"), std::string("\xff\xfe ok", 5));
    EXPECT_EQ(Settings::getInt("cnAmnt"), -2147483647 - 1);
    EXPECT_EQ(Settings::getInt("savegsingle"), 12);
    EXPECT_EQ(Settings::getFloat("volume"), 0.1f);
    // 3.0 must come back as a float, not as the whole number 3.
    EXPECT_EQ(Settings::getFloat("whole", -1), 3.0f);
    // If the file held a plain 3, this would read 3 instead of the default.
    EXPECT_EQ(Settings::getInt("whole", -1), -1);
    EXPECT_FALSE(Settings::has("gone"));

    // Clearing must reach the file as well; otherwise the old values would be back after the
    // restart.
    Settings::clear();
    ASSERT_TRUE(Settings::save());
    restart();
    EXPECT_FALSE(Settings::has("uname"));
    EXPECT_EQ(Settings::getInt("savegsingle", 7), 7);
}

TEST_F(SettingsTest, ReadingWithAnotherTypeGivesTheDefault) {
    Settings::setString("text", "5");
    Settings::setInt("int", 5);
    Settings::setFloat("float", 5.0f);

    // Nothing is converted: "5" would parse as a number, but the entry is a string, so the default
    // comes back.
    EXPECT_EQ(Settings::getInt("text", -1), -1);
    EXPECT_EQ(Settings::getFloat("text", -1), -1);
    EXPECT_EQ(Settings::getString("int", "d"), "d");
    EXPECT_EQ(Settings::getFloat("int", -1), -1);
    EXPECT_EQ(Settings::getString("float", "d"), "d");
    EXPECT_EQ(Settings::getInt("float", -1), -1);
    EXPECT_EQ(Settings::getInt("missing"), 0);
    EXPECT_EQ(Settings::getString("missing"), "");

    // A later write of another type replaces the value and its type.
    Settings::setInt("text", 9);
    EXPECT_EQ(Settings::getInt("text"), 9);
    EXPECT_EQ(Settings::getString("text", "d"), "d");
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The binary case gives its length, since its first byte is zero and would otherwise end the
    // string at once.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"truncated", R"({"version":1,"values":{"emtz":)"},
        {"empty", ""},
        {"not json", "emtz=5"},
        {"binary", std::string("\x00\x01\x02\xff", 4)},
        {"array", "[1,2,3]"},
        {"values not an object", R"({"version":1,"values":[]})"},
        {"unknown version", R"({"version":99,"values":{"emtz":5}})"},
    };
    for (auto& [what, contents] : damaged) {
        SCOPED_TRACE(what);
        // Removes what the previous case left, so that exactly one kept file can be expected
        // below.
        for (auto& old : asideFiles()) fs::remove(old);
        // The store is let go before the file is replaced, so the next open finds these contents.
        Settings::reset();
        testsupport::writeFile(settingsFile(), contents);

        LogCapture log;
        Settings::open(dir.path());
        EXPECT_FALSE(Settings::has("emtz"));
        // Counts lines of every level: one damaged file gives one message, with no further noise.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("settings.json.damaged-"));

        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testsupport::readFile(aside[0]), contents);
        // The damaged file was moved away rather than copied, which leaves the name free for the
        // next save.
        EXPECT_FALSE(fs::exists(settingsFile()));

        // The game goes on with a working store.
        Settings::setInt("emtz", 3);
        EXPECT_TRUE(Settings::save());
        restart();
        EXPECT_EQ(Settings::getInt("emtz"), 3);
    }
}

TEST_F(SettingsTest, MalformedEntriesAreDroppedAndTheRestKept) {
    // 20000 arrays inside each other, which could exhaust the stack of a reader that calls itself
    // once per level.
    std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // Three good entries and six bad ones in a file that is valid as a whole. "huge" is valid JSON
    // but does not fit an int, and "hexbad" holds text that is not hexadecimal.
    const std::string original = R"({"version":1,"values":{
        "emtz": 40, "uname": "ali", "vol": 0.5,
        "null": null, "flag": true, "list": [1], "huge": 99999999999, "hexbad": {"hex": "zz"}, "deep": )" +
                                 deep + "}}";
    testsupport::writeFile(settingsFile(), original);
    LogCapture log;
    restart();
    EXPECT_EQ(Settings::getInt("emtz"), 40);
    EXPECT_EQ(Settings::getString("uname"), "ali");
    EXPECT_EQ(Settings::getFloat("vol"), 0.5f);
    for (const char* key : {"null", "flag", "list", "huge", "hexbad", "deep"}) EXPECT_FALSE(Settings::has(key)) << key;
    // Six entries are dropped with a single warning between them.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(asideFiles().empty());

    // A save that changes nothing leaves the file as it is.
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    // Still byte for byte the old text, bad entries included: dropping them in memory does not
    // count as a change to save.
    EXPECT_EQ(testsupport::readFile(settingsFile()), original);
    EXPECT_TRUE(asideFiles().empty());

    // The first save that drops them keeps the file as it was aside; later ones have nothing to drop.
    for (int emtz : {41, 42}) {
        Settings::setInt("emtz", emtz);
        ASSERT_TRUE(Settings::save());
        ASSERT_TRUE(Settings::flush());
    }
    auto aside = asideFiles();
    // Two saves but one kept file: writing 41 dropped the bad entries, so writing 42 found a file
    // with nothing to lose.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testsupport::readFile(aside[0]), original);
    restart();
    EXPECT_EQ(Settings::getInt("emtz"), 42);
    EXPECT_EQ(Settings::getString("uname"), "ali");
}

TEST_F(SettingsTest, AFailedWriteLeavesTheOldFileWholeAndIsReported) {
    Settings::setInt("emtz", 1);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    const std::string before = testsupport::readFile(settingsFile());

    // One way to make writing fail. block returns false when it cannot be set up, and the case is
    // then skipped. Both are plain function pointers, so their lambdas capture nothing and get the
    // folder as an argument.
    struct Blocker {
        const char* what;
        bool (*block)(const std::string& dir);
        void (*unblock)(const std::string& dir);
    };
    const Blocker blockers[] = {
        // No room for the new file (works even for root): writes past the size limit fail.
        {"disk full",
         [](const std::string&) {
             // By default this signal ends the process when a write passes the size limit;
             // ignored, the write fails with an error instead.
             std::signal(SIGXFSZ, SIG_IGN);
             // Only the soft limit drops to 1 byte. The hard limit stays unlimited, so unblock may
             // raise the soft one again without special rights.
             rlimit tiny{1, RLIM_INFINITY};
             return ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
         },
         [](const std::string&) {
             rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
         }},
        // The lock file's name is taken by a folder.
        {"lock file blocked",
         [](const std::string& d) {
             // The first save may have left a real lock file, and a folder cannot be created while
             // that name is taken.
             fs::remove(d + "/settings.json.lock");
             return fs::create_directory(d + "/settings.json.lock");
         },
         [](const std::string& d) { fs::remove(d + "/settings.json.lock"); }},
        // A read-only folder; root ignores permissions, so that case is only run for other users.
        {"read-only folder", [](const std::string& d) { return geteuid() != 0 && ::chmod(d.c_str(), 0500) == 0; },
         [](const std::string& d) { ::chmod(d.c_str(), 0700); }},
    };
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.what);
        if (!b.block(dir.path())) continue;
        Settings::setInt("emtz", 2);
        // Created anew for each case, so the single error expected below belongs to this case
        // alone.
        LogCapture log;
        EXPECT_TRUE(Settings::save());  // the write itself happens in the background
        EXPECT_FALSE(Settings::flush());
        // Lifted before the checks, so that a block does not carry over into the next case.
        b.unblock(dir.path());
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
        EXPECT_EQ(testsupport::readFile(settingsFile()), before);
    }
    // Once writing works again the newer value is saved.
    EXPECT_TRUE(Settings::save());
    EXPECT_TRUE(Settings::flush());
    restart();
    EXPECT_EQ(Settings::getInt("emtz"), 2);
}

TEST_F(SettingsTest, ASaveWritesItsOwnChangesOverTheFileOnDisk) {
    Settings::setInt("mine", 1);
    Settings::setInt("gone", 1);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());

    // Meanwhile another copy of the game saved its own keys.
    auto other = [&](const std::string& values) {
        // Writes the file directly, behind the store's back, as a save from another process would
        // appear.
        testsupport::writeFile(settingsFile(), R"({"version":1,"values":{)" + values + "}}");
    };
    other(R"("mine": 1, "gone": 1, "theirs": 7, "shared": "them")");
    Settings::setString("shared", "us");
    Settings::remove("gone");
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    auto onDisk = [&] { return nlohmann::json::parse(testsupport::readFile(settingsFile()))["values"]; };
    // The file held mine, gone, theirs and shared = "them". Only the changes made here since the
    // last save are laid over it: shared becomes "us" and gone disappears, while theirs stays
    // although this store never set it.
    EXPECT_EQ(onDisk(), (nlohmann::json{{"mine", 1}, {"theirs", 7}, {"shared", "us"}}));

    // Nothing changed here: the other copy's newer value stays.
    other(R"("mine": 1, "theirs": 8, "shared": "us")");
    // Writing out everything held in memory here could undo the other copy's 8.
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    EXPECT_EQ(onDisk()["theirs"], 8);

    // A clear removes the other copy's keys too.
    Settings::clear();
    Settings::setInt("fresh", 1);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    // A clear applies to the file as a whole, not just to keys this store knows, so only the value
    // set after it remains.
    EXPECT_EQ(onDisk(), (nlohmann::json{{"fresh", 1}}));
}

TEST_F(SettingsTest, SavesGoInTheBackgroundInOrderAndWaitForAnotherCopy) {
    Settings::setInt("round", 0);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    const std::string before = testsupport::readFile(settingsFile());
    {
        // Another copy is saving: the frame does not wait for it.
        engine::FileLock otherCopy(dir.file("settings.json.lock"), std::chrono::milliseconds(0));
        ASSERT_TRUE(otherCopy.held());
        LogCapture log;
        for (int round = 1; round <= 20; ++round) {
            Settings::setInt("round", round);
            // True means the save was accepted, not that it has been written.
            EXPECT_TRUE(Settings::save());
        }
        EXPECT_TRUE(log.lines().empty());
        // The file still holds round 0: nothing is written while somebody else has the lock.
        EXPECT_EQ(testsupport::readFile(settingsFile()), before);
    }
    // The lock is free by now, so the flush can see the queued saves through; the last of the 20
    // must be what remains.
    EXPECT_TRUE(Settings::flush());
    restart();
    EXPECT_EQ(Settings::getInt("round"), 20);

    // A copy that cannot get the lock in time says so and saves its changes next time.
    Settings::setInt("round", 21);
    {
        engine::FileLock otherCopy(dir.file("settings.json.lock"), std::chrono::milliseconds(0));
        LogCapture log;
        EXPECT_TRUE(Settings::save());
        // Waits for the writer itself while the lock is still held, so this attempt has to end by
        // running out of time.
        ASSERT_TRUE(engine::SettingsWriter::waitUntilIdle(Settings::kFlushWait));
        EXPECT_TRUE(Settings::save());  // hears how the last one went
        ASSERT_TRUE(engine::SettingsWriter::waitUntilIdle(Settings::kFlushWait));
        EXPECT_TRUE(log.contains("another copy of the game has held")) << log.lines().at(0).text;
    }
    // Round 21 is not set again; it is still pending from the failed attempt and goes out with
    // this save.
    EXPECT_TRUE(Settings::save());
    EXPECT_TRUE(Settings::flush());
    restart();
    EXPECT_EQ(Settings::getInt("round"), 21);
}

TEST_F(SettingsTest, SavesWaitingBehindAnotherCopyAreWrittenOnceAsTheNewest) {
    // Saves asked for faster than the disk takes them: the newest carries every change, so the
    // ones still waiting are dropped and the backlog never outgrows what quitting waits for.
    constexpr uint64_t kStore = 9001;  // an opening of its own, so the store's reports stay apart
    // Takes away any reports from earlier saves, so the list read below holds only what this test
    // queued.
    engine::SettingsWriter::takeReports();
    {
        engine::FileLock otherCopy(dir.file("settings.json.lock"), std::chrono::milliseconds(0));
        ASSERT_TRUE(otherCopy.held());
        for (int round = 1; round <= 20; ++round) {
            // Builds the save by hand and queues it straight to the writer, going past the store.
            // upTo carries the round number, so a report shows which save it answers.
            engine::SettingsSave save;
            save.folder = dir.path();
            save.store = kStore;
            save.upTo = static_cast<uint64_t>(round);
            save.changes.keys["round"] = engine::SettingValue{round};
            save.values["round"] = round;
            engine::SettingsWriter::queue(std::move(save));
        }
    }
    // Called after the block has released the lock, as the writer cannot finish before that.
    ASSERT_TRUE(engine::SettingsWriter::waitUntilIdle(Settings::kFlushWait));
    const std::vector<engine::SettingsSaveReport> reports = engine::SettingsWriter::takeReports();
    ASSERT_FALSE(reports.empty());
    // The writer may already have picked up round 1 and be waiting for the lock with it. Rounds 2
    // to 20 then shrink to round 20 alone, which makes two reports; if it had picked up nothing,
    // there is one.
    EXPECT_LE(reports.size(), 2u) << "at most the save under way when the rest came, then the newest";
    EXPECT_EQ(reports.back().upTo, 20u);
    EXPECT_TRUE(reports.back().written);
    EXPECT_EQ(nlohmann::json::parse(testsupport::readFile(settingsFile()))["values"]["round"], 20);
}

TEST_F(SettingsTest, QuittingWaitsLongerForAnotherCopysSave) {
    // The other copy's save outlasts the usual wait and ends while this copy quits.
    Settings::setInt("round", 1);
    // Held in an optional so that the listener below can release the lock in the middle of the
    // flush.
    std::optional<engine::FileLock> otherCopy;
    otherCopy.emplace(dir.file("settings.json.lock"), std::chrono::milliseconds(0));
    ASSERT_TRUE(otherCopy->held());
    // The message that the lock has been held too long is the cue to release it. The usual wait
    // has therefore run out already, and the flush succeeds only if the save is still tried after
    // that.
    int listener = engine::Log::addListener([&](engine::LogLevel, const std::string& line) {
        if (line.find("another copy of the game has held") != std::string::npos) otherCopy.reset();
    });
    EXPECT_TRUE(Settings::save());
    EXPECT_TRUE(Settings::flush());
    // The listener refers to the local otherCopy, so it must be gone before that variable is.
    engine::Log::removeListener(listener);
    restart();
    EXPECT_EQ(Settings::getInt("round"), 1);
}

TEST_F(SettingsTest, ASetThatWouldPassTheFileLimitIsRefused) {
    // A control character takes 6 bytes in the file, so these reach the limit with less memory.
    const size_t sixth = engine::SettingsFile::kMaxBytes / 6;
    // The division rounds down, so one more character is sure to pass the limit. With a limit of
    // 600 bytes, sixth would be 100 and 101 characters would take 606.
    const std::string overLimit(sixth + 1, '\x01');
    // About 60 percent of the limit once written: one such value fits, two together come to 120
    // percent.
    const std::string threeFifths(sixth * 3 / 5, '\x01');
    Settings::setString("blob", "small");
    Settings::setString("share", threeFifths);

    LogCapture log;
    Settings::setString("blob", overLimit);
    // A refused set leaves the earlier value in place instead of removing or shortening it.
    EXPECT_EQ(Settings::getString("blob"), "small");
    Settings::setString("other", threeFifths);  // both together would pass it
    EXPECT_FALSE(Settings::has("other"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.contains("\"other\" was not set"));
    // Replacing a value counts the old one out, and so does removing it.
    Settings::setString("share", threeFifths + "x");
    EXPECT_EQ(Settings::getString("share").size(), threeFifths.size() + 1);
    Settings::remove("share");
    Settings::setString("other", threeFifths);
    EXPECT_TRUE(Settings::has("other"));
    // Still the two errors from before, so neither the replacement nor the set after the removal
    // was refused.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST(SettingsFileSize, AnEntryNeverTakesMoreThanItsBound) {
    using engine::SettingsFile;
    // Chosen for entries that grow when written: the longest int, floats with many digits,
    // characters that need escaping, bytes that are not UTF-8, and empty or long keys and texts.
    const std::vector<engine::SettingMap> stores = {
        {},
        {{"emtz", -2147483647 - 1}},
        {{"vol", -3.4028234e38f}, {"tiny", 1.17549435e-38f}},
        {{"uname", "بازیکن \"one\" \\ \x01\x1f\t"}},
        {{"bytes", std::string("\xff\xfe\x00 ok", 6)}},
        {{"", ""}, {"a", "b"}, {"c", 1}, {"d", 0.5f}, {std::string(300, 'k'), std::string(5000, '"')}},
    };
    for (const auto& values : stores) {
        // The estimate is the size of an empty store plus a bound for each entry. It may be too
        // high but not too low, since a size limit counted this way would otherwise let a larger
        // file through.
        size_t bound = SettingsFile::emptyBytes();
        for (const auto& [key, value] : values) bound += SettingsFile::entryBytes(key, value);
        EXPECT_LE(SettingsFile::serialize(values).size(), bound) << SettingsFile::serialize(values);
    }
}

TEST_F(SettingsTest, OnlyARegularFileIsReadAnythingElseIsKeptAside) {
    // If that happens, the alarm signal ends the process rather than leaving the run hanging.
    alarm(60);  // opening a named pipe for reading would block for ever
    // make puts something other than a regular file at the given path, and isIt tells whether what
    // was kept aside is still of that kind.
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
        bool (*isIt)(const fs::file_status& status);
    };
    const Case cases[] = {
        {"named pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         [](const fs::file_status& st) { return fs::is_fifo(st); }},
        {"socket",
         [](const std::string& p) {
             int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             // Binding creates the socket's entry in the folder, and that entry stays there after
             // the descriptor is closed.
             bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return made;
         },
         [](const fs::file_status& st) { return fs::is_socket(st); }},
        // A link to a device that never ends.
        {"device", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; },
         [](const fs::file_status& st) { return fs::is_symlink(st); }},
        {"folder", [](const std::string& p) { return fs::create_directory(p); },
         [](const fs::file_status& st) { return fs::is_directory(st); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& old : asideFiles()) fs::remove_all(old);
        Settings::reset();
        ASSERT_TRUE(c.make(settingsFile()));

        LogCapture log;
        // An empty result means the store is usable: an odd entry under the file's name is
        // reported in the log, not as a failure to open.
        EXPECT_EQ(Settings::open(dir.path()), "");
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("kept as")) << log.lines().at(0).text;
        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // symlink_status looks at the entry itself without following it, so the device case must
        // find the link and not /dev/zero behind it.
        EXPECT_TRUE(c.isIt(fs::symlink_status(aside[0])));

        Settings::setInt("emtz", 3);
        EXPECT_TRUE(Settings::save());
        EXPECT_TRUE(Settings::flush());
        // The new file took the freed name as a regular file; nothing was written through the odd
        // entry.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settingsFile())));
        restart();
        EXPECT_EQ(Settings::getInt("emtz"), 3);
        // The next case needs the name free, because making a pipe, socket or link fails when it
        // exists.
        fs::remove(settingsFile());
    }
    // Cancels the pending alarm, which could otherwise end the process during a later test.
    alarm(0);
}

TEST_F(SettingsTest, AUserFolderThatCannotBeUsedStopsTheRun) {
    testsupport::writeFile(dir.file("plain"), "not a folder");
    // A plain file, a device, and a path that runs through a plain file. All three must give the
    // same reason.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.file("plain"), "is not a folder"},
        {"/dev/null", "is not a folder"},
        {dir.file("plain") + "/below", "is not a folder"},
    };
    for (auto& [userDir, why] : cases) {
        SCOPED_TRACE(userDir);
        engine::RunConfig config;
        config.headless = true;
        config.userDir = userDir;
        // start returns the problem as text, and an empty text means success. The message must
        // name the option and the folder as they were given.
        std::string problem = engine::Platform::start(config);
        EXPECT_NE(problem.find("--userdir " + userDir + ": "), std::string::npos) << problem;
        EXPECT_NE(problem.find(why), std::string::npos) << problem;
    }
    // The failed starts must leave the file that stood in the way as it was.
    EXPECT_EQ(testsupport::readFile(dir.file("plain")), "not a folder");

    // Without --userdir the game goes on with what the folder holds, and says it cannot save.
    restart();
    Settings::setInt("emtz", 5);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    fs::remove(dir.file("settings.json.lock"));
    ASSERT_TRUE(fs::create_directory(dir.file("settings.json.lock")));  // the lock file cannot be made
    LogCapture log;
    // The result names a problem, but the values are still read: the next line finds the 5 saved
    // before.
    EXPECT_NE(Settings::open(dir.path()), "");
    EXPECT_EQ(Settings::getInt("emtz"), 5);
    Settings::setInt("emtz", 6);
    // Fails at once, unlike a write that breaks in the background, where save() returns true and
    // flush() reports the failure.
    EXPECT_FALSE(Settings::save());
    // One error covers both the open and the refused save.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    fs::remove(dir.file("settings.json.lock"));
    restart();
    // The 6 existed only in memory and went with the restart, so the file still gives 5.
    EXPECT_EQ(Settings::getInt("emtz"), 5);
}

TEST_F(SettingsTest, TemporaryFilesLeftByACutOffSaveAreRemovedAtStart) {
    Settings::setInt("emtz", 4);
    ASSERT_TRUE(Settings::save());
    ASSERT_TRUE(Settings::flush());
    // The two forms of temporary name that count as leftovers: the bare one, and one with a suffix
    // of six characters.
    const std::vector<std::string> stale = {"settings.json.tmp", "settings.json.tmp-Ab12Cd"};
    // Near misses that must survive: a suffix of another shape, a temporary name belonging to a
    // different file, and an unrelated file.
    const std::vector<std::string> kept = {"settings.json.tmp-not-one-of-ours", "device.tmp-Ab12Cd", "notes.txt"};
    for (auto& name : stale) testsupport::writeFile(dir.file(name), "{\"version\":1,\"val");
    for (auto& name : kept) testsupport::writeFile(dir.file(name), "x");

    LogCapture log;
    restart();
    for (auto& name : stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (auto& name : kept) EXPECT_TRUE(fs::exists(dir.file(name))) << name;
    // One message for each file removed, and none for those kept.
    EXPECT_EQ(log.count(engine::LogLevel::Info), 2);
    EXPECT_EQ(Settings::getInt("emtz"), 4);
}

TEST_F(SettingsTest, WritesAndSavesAreTraced) {
    TraceCapture trace;
    Settings::setInt("emtz", 5);
    Settings::setString("email", "a@b.c");
    Settings::remove("email");
    Settings::save();
    auto writes = trace.events("setting");
    // Two sets and one removal. The removal is traced as a write too, with null as its value.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0]["key"], "emtz");
    EXPECT_EQ(writes[0]["value"], 5);
    EXPECT_EQ(writes[1]["value"], "a@b.c");
    EXPECT_TRUE(writes[2]["value"].is_null());
    // There is no flush before this, so the event has to be there without waiting for the disk.
    EXPECT_EQ(trace.events("save").size(), 1u);
}

TEST_F(SettingsTest, SavedOnEverySceneLoadAndWhenTheRunEnds) {
    testsupport::FrameRunner runner;  // loads its blank scene
    engine::SceneManager::registerScene("Menu", [](engine::Scene&) {});
    Settings::open(dir.path());  // after the runner's reset, as a run does

    Settings::setInt("SelectedLevel", 3);
    // Nothing here calls save(): loading the scene has to do it, and the single frame below gives
    // the load time to happen.
    engine::SceneManager::load("Menu");
    runner.frames(1);
    // Forgets the values in memory, so the 3 below has to come from the file.
    Settings::reset();
    Settings::open(dir.path());
    EXPECT_EQ(Settings::getInt("SelectedLevel"), 3);

    Settings::setInt("SelectedLevel", 4);
    // Ending the run must save as well, since no scene is loaded after the 4 is set.
    engine::Platform::stop();
    restart();
    EXPECT_EQ(Settings::getInt("SelectedLevel"), 4);
}

TEST(SettingText, WholeNumbersDecimalsAndText) {
    using V = engine::SettingValue;
    // The text becomes an int if all of it is a whole number that fits, otherwise a float if all
    // of it is a decimal within range, otherwise it stays text. So "5 " with its space, "1e99"
    // beyond a float and "nan" all remain strings.
    const std::vector<std::pair<std::string, V>> cases = {
        {"5", V(5)},
        {"-12", V(-12)},
        {"+7", V(7)},
        {"007", V(7)},
        {"2147483647", V(2147483647)},
        {"2147483648", V(std::string("2147483648"))},  // too large for an int: kept as text
        {"2.5", V(2.5f)},
        {"-0.25", V(-0.25f)},
        {".5", V(0.5f)},
        {"1e3", V(1000.0f)},
        {"1e99", V(std::string("1e99"))},
        {"", V(std::string(""))},
        {"abc", V(std::string("abc"))},
        {"5 ", V(std::string("5 "))},
        {"1.2.3", V(std::string("1.2.3"))},
        {"nan", V(std::string("nan"))},
        {"-", V(std::string("-"))},
        {".", V(std::string("."))},
        {"ir", V(std::string("ir"))},
    };
    for (auto& [text, expected] : cases) EXPECT_EQ(engine::parseSettingText(text), expected) << '"' << text << '"';
}

TEST_F(SettingsTest, TheRunAppliesItsSettingsAndTheSetCommand) {
    // A folder apart from the fixture's own, so the check of Settings::folder() shows that start
    // moved the store there.
    TempDir userDir;
    engine::RunConfig config;
    config.headless = true;
    config.userDir = userDir.path();
    // These values get their type from their text: 40 becomes an int, 0.5 a float, "ir" stays a
    // string, and an empty text is stored as an empty string rather than skipped.
    config.settings = {{"emtz", "40"}, {"vol", "0.5"}, {"ip", "ir"}, {"market", ""}};
    // Kept as a string although it looks like a number, which is why it is read back with
    // getString.
    config.settingStrings = {{"savegsingle", "5"}};
    ASSERT_EQ(engine::Platform::start(config), "");

    EXPECT_EQ(Settings::folder(), userDir.path());
    EXPECT_EQ(Settings::getInt("emtz"), 40);
    EXPECT_EQ(Settings::getFloat("vol"), 0.5f);
    EXPECT_EQ(Settings::getString("ip"), "ir");
    EXPECT_TRUE(Settings::has("market"));
    EXPECT_EQ(Settings::getString("market", "d"), "");
    EXPECT_EQ(Settings::getString("savegsingle"), "5");

    engine::installPlatform();
    const auto* set = engine::RunnerExtensions::scriptCommand("set");
    // The command is looked up by name and would be null if it were not registered, so this stops
    // the test before the calls below use it.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ((*set)({"cnAmnt", "12"}), "");
    // The words after the key are joined with one space, so a value may have several words.
    EXPECT_EQ((*set)({"uname", "Ali", "Reza"}), "");
    // A key alone stores an empty string, while no argument at all is an error, as the next call
    // shows.
    EXPECT_EQ((*set)({"email"}), "");
    EXPECT_NE((*set)({}), "");
    EXPECT_EQ(Settings::getInt("cnAmnt"), 12);
    EXPECT_EQ(Settings::getString("uname"), "Ali Reza");
    EXPECT_TRUE(Settings::has("email"));
    EXPECT_EQ(Settings::getString("email", "d"), "");

    // A setting without a name must make the start fail with a message.
    config.settings = {{"", "1"}};
    EXPECT_NE(engine::Platform::start(config), "");
    engine::Platform::stop();
}

TEST(SettingsFolder, DefaultFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv changes the variable, because the pointer from getenv may
    // not stay valid. After that, old only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(engine::DataFolder::defaultPath(), "/data/home/wavegame");
    // A relative path must not be used at all; the default has to come from somewhere else.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::DataFolder::defaultPath().find("relative"), std::string::npos);
    // Puts back the old value, or removes the variable if there was none, so later tests see the
    // environment they started with.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
