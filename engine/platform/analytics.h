#pragma once
// Stand-ins for the analytics and push-notification services: they record what was asked.
// Trace: {"ev":"analytics","call",...} and {"ev":"push","call",...}.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

class Analytics {
public:
    // Checks the service's dependencies; `done` runs on the game thread at the next frame with
    // whether they are available (always true here).
    static void checkAndFixDependencies(std::function<void(bool available)> done);
    static void setCollectionEnabled(bool enabled);
    static bool collectionEnabled();
    static void logEvent(const std::string& name, nlohmann::json parameters = nlohmann::json::object());
    static void reset();
};

class Push {
public:
    static void initialize();
    static void subscribe(const std::string& topic);
    static void unsubscribe(const std::string& topic);
};

}  // namespace engine
