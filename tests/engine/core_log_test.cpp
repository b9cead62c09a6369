// The log written from several threads at once: every line reaches the listeners, a removed
// listener hears nothing more, and the trace gets other threads' lines from the game thread.
#include "engine/core/log.h"
#include "engine/core/trace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr int kThreads = 4;
constexpr int kLinesEach = 200;

class LogThreads : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Trace::collect(true);
        Trace::clearCollected();
    }
    void TearDown() override {
        Trace::collect(false);
        Log::setEcho(true);
    }
    static std::vector<std::thread> writers(std::atomic<bool>& go) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t, &go] {
                while (!go) std::this_thread::yield();
                for (int i = 0; i < kLinesEach; ++i)
                    Log::info("worker " + std::to_string(t) + " line " + std::to_string(i));
            });
        return threads;
    }
    static int tracedWorkerLines() {
        int n = 0;
        for (const auto& e : Trace::collected())
            if (e.value("ev", "") == "log" && e.value("line", "").rfind("worker ", 0) == 0) ++n;
        return n;
    }
};

TEST_F(LogThreads, EveryLineReachesTheListenersWhileOthersComeAndGo) {
    std::mutex seenMutex;
    std::set<std::string> seen;
    int kept = Log::addListener([&](LogLevel, const std::string& line) {
        std::lock_guard lock(seenMutex);
        seen.insert(line);
    });

    std::atomic<bool> go{false};
    std::atomic<bool> removed{false};
    std::atomic<int> lateCalls{0};
    auto threads = writers(go);
    go = true;
    // Listeners come and go on the game thread while the workers write.
    for (int i = 0; i < 200; ++i) {
        removed = false;
        int churn = Log::addListener([&](LogLevel, const std::string&) {
            if (removed) ++lateCalls;
        });
        Log::removeListener(churn);
        removed = true;
    }
    for (auto& t : threads) t.join();
    Log::removeListener(kept);

    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLinesEach));
    EXPECT_EQ(lateCalls, 0) << "a listener was called after removeListener returned";

    // The workers' lines wait for the game thread before they reach the trace.
    EXPECT_EQ(tracedWorkerLines(), 0);
    Log::flushThreadLines();
    EXPECT_EQ(tracedWorkerLines(), kThreads * kLinesEach);
}

TEST_F(LogThreads, AListenerThatLogsOrRemovesItselfDoesNotRecurseOrBreakTheOthers) {
    std::vector<std::string> heard;
    int self = 0;
    self = Log::addListener([&](LogLevel, const std::string& line) {
        Log::warning("echo of " + line);  // not heard again by anyone
        Log::removeListener(self);
    });
    int other = Log::addListener([&](LogLevel, const std::string& line) { heard.push_back(line); });
    Log::info("first");
    Log::info("second");
    Log::removeListener(other);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    // The listener's own line still goes to the trace, on the game thread at once.
    bool traced = false;
    for (const auto& e : Trace::collected()) traced |= e.value("line", "") == "echo of first";
    EXPECT_TRUE(traced);
}

}  // namespace
