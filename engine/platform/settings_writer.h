#pragma once
// The settings store's background writer: saves are written one after another, in the order
// they were asked for, on a thread of their own, so the frame never waits for the disk. The
// thread runs only while there are saves to write. A save of a store replaces that store's
// saves still waiting, since it carries all their changes.

#include "engine/platform/settings_save.h"

#include <chrono>
#include <vector>

namespace engine {

class SettingsWriter {
public:
    static void queue(SettingsSave save);
    // The reports of the saves written since the last call, in order (game thread).
    static std::vector<SettingsSaveReport> takeReports();
    // Waits until every save queued so far is written, at most `limit`. False when the time ran out.
    static bool waitUntilIdle(std::chrono::milliseconds limit);
};

}  // namespace engine
