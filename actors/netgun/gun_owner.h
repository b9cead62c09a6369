#pragma once
// What the network gun reads of the player that carries it: the gun finds the nearest component
// with this interface among its parents (the network hero) for every bullet it fires.

#include <string>

namespace game {

class GunOwner {
public:
    virtual ~GunOwner() = default;
    // The player is steered on this phone.
    virtual bool gunOwnerIsLocal() const = 0;
    // The player's id; a bullet never hurts an object of that name.
    virtual std::string gunOwnerId() const = 0;
};

}  // namespace game
