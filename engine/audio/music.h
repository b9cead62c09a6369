#pragma once
// A music object: its clip loops while the object is active and the component enabled, and
// stops when either is switched off. It runs in real time, unaffected by the time scale.
// Starts and stops go to the trace as {"ev":"music","clip":...,"playing":...}.

#include "engine/core/component.h"

#include <string>

namespace engine {

class Music : public Component {
public:
    void setClip(std::string clip);  // "" : the object's name
    const std::string& clip() const { return clip_; }
    void setVolume(float volume);
    float volume() const { return volume_; }
    bool playing() const { return loop_ != 0; }

    void onEnable() override { start(); }
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    void start();
    void stop();
    std::string clipName() const;

    std::string clip_;
    float volume_ = 0.6f;
    int loop_ = 0;
};

}  // namespace engine
