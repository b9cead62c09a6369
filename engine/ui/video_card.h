#pragma once
// The video player's stand-in on screen: while a VideoPlayer of the scene plays, a full-screen
// title card (the clip's name, large, on a dark ground, with a thin bar of how much has played)
// covers the cameras' views, as a video on the camera would. The scene's user interface is
// drawn over it.

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Painter;
class Scene;
class VideoPlayer;

class VideoCard {
public:
    static constexpr Color kBackground{0.02f, 0.02f, 0.03f, 1};
    static constexpr Color kBarTrack{0.25f, 0.25f, 0.28f, 1};
    static constexpr Color kBarFill{0.9f, 0.9f, 0.92f, 1};

    // The player whose card shows: the last active one playing, or nullptr.
    static const VideoPlayer* shown(Scene& scene);
    static Rect barRect();  // the whole bar; the played part fills it from the left
    static void draw(Scene& scene, Painter& painter);
};

}  // namespace engine
