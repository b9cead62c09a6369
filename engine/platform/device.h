#pragma once
// Stand-ins for the phone's device services: the secure device identifier and vibration.
//
// The identifier is a random 128-bit value made once and kept in the file "device-id" of the
// settings store's folder (beside the store, not in it); a store that lives in memory only gets
// an identifier for this run only. Trace: {"ev":"vibrate","count":n}.

#include <string>

namespace engine {

class Device {
public:
    static constexpr const char* kIdFileName = "device-id";

    // 32 lower-case hexadecimal digits, the same on every start with the same data folder.
    static const std::string& secureId();
    static void vibrate();
    static int vibrationCount();
    // Forgets the identifier read and the vibration count (tests, a new data folder).
    static void reset();
};

}  // namespace engine
