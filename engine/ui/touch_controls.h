#pragma once
// State shared by the on-screen controls: the release flag, raised whenever an on-screen
// control (button, joystick, hold button) is let go; its reader lowers it.

namespace engine {

class TouchControls {
public:
    static bool releaseFlag();
    static void raiseRelease();
    static void lowerRelease();
};

}  // namespace engine
