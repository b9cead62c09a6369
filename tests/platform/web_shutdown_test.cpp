// Quitting while a web request waits on a name lookup that never answers. The C library's
// getaddrinfo is stood in for here: one reserved name blocks until the test lets it go, every
// other name goes to the real resolver.

#include "engine/platform/web.h"
#include "tests/support/frame_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <netdb.h>
#include <thread>

namespace {

constexpr const char* kSilentName = "lookup-never-answers.test";
constexpr auto kWatchdog = std::chrono::seconds(30);

// Shared with the resolver thread, which may outlive the test: never destroyed.
struct SilentLookup {
    std::mutex mutex;
    std::condition_variable changed;
    bool asked = false;
    bool released = false;

    void waitUntilReleased() {
        std::unique_lock lock(mutex);
        asked = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

SilentLookup& silentLookup() {
    static auto* lookup = new SilentLookup;
    return *lookup;
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
    if (node && std::strcmp(node, kSilentName) == 0) {
        silentLookup().waitUntilReleased();
        return EAI_AGAIN;
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(node, service, hints, result);
}

namespace {

TEST(WebShutdown, QuittingDoesNotWaitForANameLookup) {
    testsupport::FrameRunner runner;
    SilentLookup& lookup = silentLookup();
    auto answer = engine::WebRequests::post(std::string("https://") + kSilentName + "/zup/zupfiles/allup.php",
                                            {{"pknkey", "k"}});
    {
        std::unique_lock lock(lookup.mutex);
        ASSERT_TRUE(lookup.changed.wait_for(lock, kWatchdog, [&] { return lookup.asked; }))
            << "the request never asked for the name";
    }

    // Should the shutdown wait for the lookup, the watchdog answers it, so the test fails rather than hangs.
    bool shutdownReturned = false, watchdogFired = false;
    std::thread watchdog([&] {
        std::unique_lock lock(lookup.mutex);
        if (!lookup.changed.wait_for(lock, kWatchdog, [&] { return shutdownReturned; })) {
            watchdogFired = true;
            lookup.released = true;
            lookup.changed.notify_all();
        }
    });
    engine::WebRequests::shutdown();
    {
        std::lock_guard lock(lookup.mutex);
        shutdownReturned = true;
        lookup.changed.notify_all();
    }
    watchdog.join();
    lookup.release();  // the abandoned resolver thread ends by itself

    EXPECT_FALSE(watchdogFired) << "the shutdown waited for the name lookup";
    EXPECT_EQ(engine::WebRequests::pending(), 0u);
    runner.frames(2);
    EXPECT_FALSE(answer.ready());
}

}  // namespace
