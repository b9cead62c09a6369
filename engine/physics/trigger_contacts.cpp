/*
 * Compares the pairs overlapping in this step with the remembered ones and turns the difference
 * into begin, stay and end calls on both objects' components. The remembered set is updated before
 * handlers run, and the loops that call them walk local copies, because a handler may destroy a
 * collider and so change the set.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

void TriggerContacts::add(PairSet& set, Collider& a, Collider& b) {
    // Ordering by serial gives one key per pair: two triggers with serials 9 and 4 find each other
    // twice, but both finds yield (4, 9) and the second is ignored.
    Collider* first = a.serial() < b.serial() ? &a : &b;
    Collider* second = first == &a ? &b : &a;
    set.try_emplace(Key{first->serial(), second->serial()}, Pair{first, second});
}

void TriggerContacts::step(PairSet overlapping) {
    std::vector<Pair> ended;
    for (auto it = current_.begin(); it != current_.end();) {
        if (overlapping.count(it->first)) {
            ++it;
            continue;
        }
        // A pair whose begin was never handed out disappears without an end.
        if (it->second.begun) ended.push_back(it->second);
        it = current_.erase(it);
    }
    std::vector<Key> lasting;
    lasting.reserve(overlapping.size());
    for (auto& [key, pair] : overlapping) {
        // An existing entry is kept together with its begun flag, which is what later makes it a
        // stay.
        current_.try_emplace(key, pair);
        lasting.push_back(key);
    }

    for (const Pair& pair : ended) tellBoth(Kind::End, pair);
    for (const Key& key : lasting) {
        // Looked up afresh, since an earlier handler may have destroyed a collider and erased this
        // pair.
        auto it = current_.find(key);
        if (it == current_.end()) continue;
        Pair pair = it->second;
        // A handler earlier in this step may have switched a side off: its contacts are over.
        if (!pair.a || !pair.b || !pair.a->wantsFixture() || !pair.b->wantsFixture()) continue;
        Kind kind = pair.begun ? Kind::Stay : Kind::Begin;
        // Set before the call: if the begin handler destroys a side, colliderDestroyed() still
        // sends the end, and the entry may be gone afterwards.
        it->second.begun = true;
        tellBoth(kind, pair);
    }
}

void TriggerContacts::colliderDestroyed(const Collider& collider) {
    std::vector<Pair> ended;
    for (auto it = current_.begin(); it != current_.end();) {
        const Pair& pair = it->second;
        bool involved = !pair.a || !pair.b || pair.a.get() == &collider || pair.b.get() == &collider;
        if (!involved) {
            ++it;
            continue;
        }
        if (pair.begun) ended.push_back(pair);
        it = current_.erase(it);
    }
    for (const Pair& pair : ended) tellBoth(Kind::End, pair);
}

void TriggerContacts::tellBoth(Kind kind, const Pair& pair) {
    tell(kind, pair.a, pair.b);
    tell(kind, pair.b, pair.a);
}

void TriggerContacts::tell(Kind kind, const Handle<Collider>& self, const Handle<Collider>& other) {
    if (!self || !other) return;
    GameObject& object = self->gameObject();
    // Handlers may add components or switch either side off; both are checked before every call.
    for (size_t i = 0; self && other && i < object.components().size(); ++i) {
        Component& receiver = *object.components()[i];
        if (!receiver.isActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Begin: receiver.onTriggerBegin(*other); break;
            case Kind::Stay: receiver.onTriggerStay(*other); break;
            case Kind::End: receiver.onTriggerEnd(*other); break;
        }
    }
}

}  // namespace engine
