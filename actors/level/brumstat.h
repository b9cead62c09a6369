#pragma once
// Health records and their on-screen bars: the hero's (brumstat, brumhealthbar), the treasure
// box's (Boxstat, boxhealthbar) and a boss's (BossStat, bossHealthbar). The three pairs behave
// alike; each keeps its own names. A record clamps every write of the current health into
// 0..maximum and passes it to its bar, whose filled image eases toward the new share.

#include "engine/core/engine.h"

namespace engine {
class Image;
}

namespace game {

// What the three bars share: the fill they ease toward, and the easing.
class HealthBarModel : public engine::Component {
public:
    float fillTarget = 0.0f;
    float fillSpeed = 0.0f;

    // (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow.
    static float Map(float value, float fromLow, float fromHigh, float toLow, float toHigh);

    void onStart() override { fillSpeed = 2.0f; }
    void onUpdate() override;  // eases the image's fill toward fillTarget

    // The share of the maximum; a bar without a positive maximum shows empty.
    void showValue(float value);
    void setMaximum(float value) { maxValue_ = value; }

protected:
    float maxValue_ = 0.0f;

private:
    virtual engine::Image* fillImage() const = 0;
};

class brumhealthbar : public HealthBarModel {
public:
    engine::Handle<engine::Image> content;

    void setValue(float value) { showValue(value); }
    float MaxValue() const { return maxValue_; }
    void setMaxValue(float value) { setMaximum(value); }

private:
    engine::Image* fillImage() const override { return content.get(); }
};

class boxhealthbar : public HealthBarModel {
public:
    engine::Handle<engine::Image> Boxcontent;

    void setBoxValue(float value) { showValue(value); }
    float BoxMaxValue() const { return maxValue_; }
    void setBoxMaxValue(float value) { setMaximum(value); }

private:
    engine::Image* fillImage() const override { return Boxcontent.get(); }
};

class bossHealthbar : public HealthBarModel {
public:
    engine::Handle<engine::Image> Bocontent;

    void setBoValue(float value) { showValue(value); }
    float BoMaxValue() const { return maxValue_; }
    void setBoMaxValue(float value) { setMaximum(value); }

private:
    engine::Image* fillImage() const override { return Bocontent.get(); }
};

// The writes the three records share: the current health clamped into 0..max and shown on
// the bar, and the maximum passed to the bar.
float clampHealth(float value, float max);
inline void writeHealth(float& current, float max, HealthBarModel* bar, float value) {
    current = clampHealth(value, max);
    if (bar) bar->showValue(current);
}
inline void writeMaximum(float& max, HealthBarModel* bar, float value) {
    max = value;
    if (bar) bar->setMaximum(value);
}

// The hero's health record, held inside SinglePlayer.
struct brumstat {
    engine::Handle<brumhealthbar> bar;
    float currentVal = 0.0f;
    float maxVal = 0.0f;

    float CurrentVal() const { return currentVal; }
    void setCurrentVal(float value) { writeHealth(currentVal, maxVal, bar.get(), value); }
    float MaxVal() const { return maxVal; }
    void setMaxVal(float value) { writeMaximum(maxVal, bar.get(), value); }
    // Pushes the scene's maximum and current health to the bar.
    void Initialize() { setMaxVal(maxVal), setCurrentVal(currentVal); }
};

// The treasure box's health record, held inside box.
struct Boxstat {
    engine::Handle<boxhealthbar> Boxbar;
    float BoxcurrentVal = 0.0f;
    float BoxmaxVal = 0.0f;

    float BoxCurrentVal() const { return BoxcurrentVal; }
    void setBoxCurrentVal(float value) { writeHealth(BoxcurrentVal, BoxmaxVal, Boxbar.get(), value); }
    float BoxMaxVal() const { return BoxmaxVal; }
    void setBoxMaxVal(float value) { writeMaximum(BoxmaxVal, Boxbar.get(), value); }
    void Initialize() { setBoxMaxVal(BoxmaxVal), setBoxCurrentVal(BoxcurrentVal); }
};

// A boss's health record, held inside the boss's component.
struct BossStat {
    engine::Handle<bossHealthbar> Bobar;
    float BocurrentVal = 0.0f;
    float BomaxVal = 0.0f;

    float BoCurrentVal() const { return BocurrentVal; }
    void setBoCurrentVal(float value) { writeHealth(BocurrentVal, BomaxVal, Bobar.get(), value); }
    float BoMaxVal() const { return BomaxVal; }
    void setBoMaxVal(float value) { writeMaximum(BomaxVal, Bobar.get(), value); }
    void Initialize() { setBoMaxVal(BomaxVal), setBoCurrentVal(BocurrentVal); }
};

}  // namespace game
