#pragma once
// A UI image: a colour, optionally a look fitted into the rectangle, shown in part by a fill
// amount 0..1 (health bars, cooldown rings): horizontal, vertical or radial. Radial fill starts
// at the top and runs clockwise (from the end: counter-clockwise) and shows the image's colour.

#include "engine/ui/ui_element.h"

#include <string>

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Horizontal: from the left (Start) or right; vertical: from the bottom (Start) or top.
enum class FillOrigin { Start, End };

class Image : public UiElement {
public:
    Image() { setRaycastTarget(true); }
    void setColor(Color color) { color_ = color; }
    Color color() const { return color_; }
    void setLook(std::string look) { look_ = std::move(look); }  // "" : a plain rectangle
    const std::string& look() const { return look_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void setFillMethod(FillMethod method) { method_ = method; }
    FillMethod fillMethod() const { return method_; }
    void setFillOrigin(FillOrigin origin) { origin_ = origin; }
    void setFillAmount(float amount);  // kept within 0..1
    float fillAmount() const { return fill_; }

    void drawElement(Painter& painter, const Rect& rect) override;

    // The outline of a radial fill of the rectangle: the centre, then points on its border.
    static std::vector<Vec2> radialOutline(const Rect& rect, float amount, bool clockwise);

private:
    void drawFull(Painter& painter, const Rect& rect);

    Color color_{1, 1, 1, 1};
    std::string look_;
    bool preserveAspect_ = false;
    FillMethod method_ = FillMethod::None;
    FillOrigin origin_ = FillOrigin::Start;
    float fill_ = 1.0f;
};

}  // namespace engine
