#pragma once
// The touch buttons of a network match: each button only sets one latch here, and the network
// hero polls the latches every frame, starts the move it sees asked for and clears the latch
// itself when that move is over. Pressing a button again while its latch is set changes nothing.

#include "engine/core/engine.h"

namespace game {

class multiButtonManager : public engine::Component {
public:
    // The latches, all false when the scene starts; the consumer clears one by writing false.
    bool SimpleAttackbool = false;
    bool playershootsbool = false;
    bool playerspinbool = false;
    bool playerdivebool = false;
    bool playerusebool = false;
    bool playerJumpbool = false;

    // The first active one in the scene, cached until it is destroyed.
    static multiButtonManager* Instance() { return instance_.get(); }

    multiButtonManager();

    // The button handlers: each sets its latch and nothing else.
    void playersimpleAttackbtn() { SimpleAttackbool = true; }
    void playershootsbtn() { playershootsbool = true; }
    void playerspinbtn() { playerspinbool = true; }
    void playerdivebtn() { playerdivebool = true; }
    void playerusesbtn() { playerusebool = true; }
    void playerjumpbtn() { playerJumpbool = true; }

    void describe(nlohmann::json& probe) const override;

private:
    static inline engine::ClassInstance<multiButtonManager> instance_;
};

}  // namespace game
