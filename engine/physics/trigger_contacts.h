#pragma once
// The trigger pairs of one world from step to step: which began, which last, which ended,
// and handing them to the components of both sides' objects.
//
// A pair ends when its shapes stop overlapping, when either side is disabled or deactivated
// (found at the next physics step, when that side's shape has left the world), or when either
// side is destroyed (handed out at once, during the destroy, while both still exist). A
// component only hears of a contact while it is active and enabled.

#include "engine/core/handle.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider;

class TriggerContacts {
public:
    using Key = std::pair<uint64_t, uint64_t>;  // collider serials, lower first
    struct Pair {
        Handle<Collider> a, b;
        bool begun = false;  // onTriggerBegin was handed out
    };
    using PairSet = std::map<Key, Pair>;

    static void add(PairSet& set, Collider& a, Collider& b);

    // Takes this step's overlapping pairs and hands out ends, begins and stays, in that order.
    void step(PairSet overlapping);
    // Ends the pairs of a collider that is being destroyed.
    void colliderDestroyed(const Collider& collider);
    size_t size() const { return current_.size(); }

private:
    enum class Kind { Begin, Stay, End };
    static void tell(Kind kind, const Handle<Collider>& self, const Handle<Collider>& other);
    static void tellBoth(Kind kind, const Pair& pair);

    PairSet current_;
};

}  // namespace engine
