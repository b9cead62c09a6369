#pragma once
// The connectivity check: probes a public web site again and again for as long as it lives and
// keeps a class-wide flag of whether the last probe got through. It shows nothing itself.

#include "engine/core/engine.h"

namespace game {

class checkInternet : public engine::Component {
public:
    static constexpr float kPauseSeconds = 0.5f;  // game time between a probe's end and its result

    // The last probe's result, shared by every instance; false until the first probe ends.
    static inline bool isconnected = false;

    checkInternet();

    // A new probe loop, not started.
    engine::Routine ping();
    // Starts the probe loop unless this component has one already.
    void okbtn();

    void onStart() override;

    // The probe loop was started; never cleared, so okbtn starts nothing once it has run.
    bool pingRoutine = false;
};

}  // namespace game
