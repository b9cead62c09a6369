#pragma once
// The still scenery a camera shows behind everything else (the still renderers it draws first),
// kept as one picture: painted once, then copied every frame in place of the camera's clear and
// of those renderers. It is painted again when any of them changes (their signatures), when the
// camera's mapping changes, or when the camera's view leaves the part of the world it holds,
// which reaches a view's width beyond either side and half a view's height above and below.

#include "engine/render/rect.h"

#include <cstdint>
#include <span>

namespace engine {

class Camera;
class Painter;
class Renderer;

class Backdrop {
public:
    // Draws the camera's clear and `still` (its first renderers in drawing order, all still).
    // False, with nothing drawn, when the painter cannot keep the picture.
    bool draw(Painter& painter, const Camera& camera, std::span<Renderer* const> still);

private:
    Bounds world_{};  // the part of the world the picture holds
    uint64_t content_ = 0;
    bool placed_ = false;
};

}  // namespace engine
