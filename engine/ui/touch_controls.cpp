/*
 * Keeps one flag for the whole program, which stays raised until lowerRelease is called.
 */
#include "engine/ui/touch_controls.h"

namespace engine {
namespace {
bool& flag() {
    static bool raised = false;
    return raised;
}
}  // namespace

bool TouchControls::releaseFlag() { return flag(); }
void TouchControls::raiseRelease() { flag() = true; }
void TouchControls::lowerRelease() { flag() = false; }

}  // namespace engine
