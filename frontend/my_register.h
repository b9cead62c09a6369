#pragma once
// The menu's account component (sign-up with e-mail verification, sign-in, password recovery,
// sign-out). For now it holds the class-wide flag that the panel animation reads.

#include "engine/core/engine.h"

namespace game {

class MyRegister : public engine::Component {
public:
    // True while the sign-out question shows: the log-in form then stays where it is.
    static inline bool signoutbool = false;
};

}  // namespace game
