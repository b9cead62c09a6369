#include "engine/platform/settings_writer.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct WriterState {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<SettingsSave> queued;
    std::vector<SettingsSaveReport> reports;
    bool busy = false;  // a thread is writing or about to
};

// Never destroyed: a write still under way when the program ends must not find it gone.
WriterState& writer() {
    static auto* state = new WriterState;
    return *state;
}

void writeQueued() {
    WriterState& w = writer();
    for (;;) {
        SettingsSave save;
        {
            std::lock_guard lock(w.mutex);
            if (w.queued.empty()) {
                w.busy = false;
                w.idle.notify_all();
                return;
            }
            save = std::move(w.queued.front());
            w.queued.pop_front();
        }
        SettingsSaveReport report = writeSettings(save);
        std::lock_guard lock(w.mutex);
        w.reports.push_back(std::move(report));
    }
}

}  // namespace

void SettingsWriter::queue(SettingsSave save) {
    WriterState& w = writer();
    std::lock_guard lock(w.mutex);
    // A save holds every change of its store not yet on disk, so it makes the saves of that store
    // still waiting here needless: writing them first only grows a backlog that quitting may not
    // outwait. The longest lock wait asked for stays.
    std::erase_if(w.queued, [&](const SettingsSave& waiting) {
        if (waiting.store != save.store || waiting.folder != save.folder) return false;
        save.lockWait = std::max(save.lockWait, waiting.lockWait);
        return true;
    });
    w.queued.push_back(std::move(save));
    if (w.busy) return;
    w.busy = true;
    // Detached: nothing of it is kept that a forked copy of the process could mistake for its own.
    std::thread(writeQueued).detach();
}

std::vector<SettingsSaveReport> SettingsWriter::takeReports() {
    WriterState& w = writer();
    std::lock_guard lock(w.mutex);
    return std::exchange(w.reports, {});
}

bool SettingsWriter::waitUntilIdle(std::chrono::milliseconds limit) {
    WriterState& w = writer();
    std::unique_lock lock(w.mutex);
    return w.idle.wait_for(lock, limit, [&] { return !w.busy; });
}

}  // namespace engine
