/*
 * Supplies a persistent random device identifier and counts vibrations. secureId() caches the
 * identifier together with the settings folder it came from; on a miss it reads the identifier
 * file, or makes a new value and tries to store it. File trouble is logged and never keeps the
 * caller from getting an identifier.
 */
#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/hex.h"
#include "engine/platform/settings.h"

#include <openssl/rand.h>

#include <random>

namespace engine {
namespace {

struct DeviceState {
    std::string id;
    std::string idFolder;  // the folder `id` belongs to
    int vibrations = 0;
};

DeviceState& device() {
    static DeviceState s;
    return s;
}

// Accepts just the form freshId() makes: 16 bytes as 32 digits, with upper case refused.
bool isIdText(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string freshId() {
    unsigned char bytes[16];
    // When OpenSSL cannot deliver random bytes, the standard library's random source fills the
    // array instead.
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    return toHex(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

std::string loadOrCreate(const std::string& folder) {
    if (folder.empty()) return freshId();
    const std::string path = folder + "/" + Device::kIdFileName;
    std::string text, error;
    if (DataFolder::read(path, text, error, 4096)) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (isIdText(text)) return text;
        Log::warning("device identifier in " + path + " is malformed; a new one is made");
    } else if (!error.empty()) {
        Log::warning("device identifier: " + error + "; a new one is made");
    }
    // Reached when the file is missing, unreadable or malformed; a successful write replaces what
    // was there.
    std::string id = freshId();
    std::string writeError = DataFolder::ensure(folder);
    if (writeError.empty()) writeError = DataFolder::writeAtomically(path, id + "\n");
    if (!writeError.empty()) Log::error("device identifier not kept (" + writeError + "); it holds for this run only");
    return id;
}

}  // namespace

const std::string& Device::secureId() {
    DeviceState& s = device();
    const std::string& folder = Settings::folder();
    // The empty test is needed for a first call with no settings folder: `idFolder` also starts
    // empty, so comparing folders alone would return an empty identifier.
    if (s.id.empty() || s.idFolder != folder) {
        s.id = loadOrCreate(folder);
        s.idFolder = folder;
    }
    return s.id;
}

void Device::vibrate() {
    int count = ++device().vibrations;
    if (Trace::enabled()) Trace::event("vibrate", {{"count", count}});
}

int Device::vibrationCount() { return device().vibrations; }

void Device::reset() { device() = DeviceState{}; }

}  // namespace engine
