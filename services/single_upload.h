#pragma once
// Keeps at most one upload of a kind in flight. An upload asked for while one is in flight is
// not sent beside it; once the answer is in it goes out again, but only when the value it would
// send differs from the one that went out. The same holds for an ask after the answer: a value
// that already went out is not sent again. An upload asked for every frame thus sends once.

#include <string>
#include <utility>

namespace game::services {

class SingleUpload {
public:
    bool inFlight() const { return inFlight_; }

    // True: start the upload of `current` now. False: one is in flight (the ask is remembered),
    // or `current` already went out.
    bool begin(const std::string& current) {
        if (inFlight_) {
            askedAgain_ = true;
            return false;
        }
        if (hasSent_ && current == sentValue_) return false;
        inFlight_ = true;
        askedAgain_ = false;
        return true;
    }

    // The request went out carrying `value`.
    void sent(std::string value) {
        sentValue_ = std::move(value);
        hasSent_ = true;
    }

    // Its answer has been handled. True: it must go out again with `current` (still in flight).
    bool again(const std::string& current) {
        bool resend = askedAgain_ && current != sentValue_;
        askedAgain_ = false;
        inFlight_ = resend;
        return resend;
    }

    // The upload ended without an answer to wait for (nothing to send, or its routine was cut off).
    void end() {
        inFlight_ = false;
        askedAgain_ = false;
    }

private:
    bool inFlight_ = false;
    bool askedAgain_ = false;
    bool hasSent_ = false;
    std::string sentValue_;
};

}  // namespace game::services
