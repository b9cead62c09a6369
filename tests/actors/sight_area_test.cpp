// The sight area every enemy's child trigger shares: it tells its own enemy (the nearest
// ancestor of the owner's class, not the first one in the scene) when the hero's body enters,
// stays and leaves, and nobody when it belongs to no enemy.
#include "actors/enemies/sight_area.h"
#include "engine/physics/box_collider.h"
#include "tests/actors/enemy_arena.h"

#include <vector>

using game::HeroContact;

namespace {

class Watcher : public engine::Component {
public:
    std::vector<HeroContact> heard;
};

// The base finds the owner and decides when there is a contact; this class passes it on to the
// owner it is handed.
class WatcherSight : public game::SightArea<Watcher> {
protected:
    void heroContact(Watcher& owner, HeroContact contact) override { owner.heard.push_back(contact); }
};

class SightAreaTest : public enemytest::EnemyArena {
protected:
    // A null parent makes a top-level object. With watches off the object is a plain link in the
    // chain, which the search for an owner has to pass over.
    engine::GameObject& object(const char* name, engine::GameObject* parent, bool watches) {
        engine::GameObject& made = scene().create(name, parent);
        if (watches) made.addComponent<Watcher>();
        return made;
    }
    // Each sight is a trigger box of size 1 by 1 at height 20. The test puts them at x 0 and 5,
    // far enough apart that one body can't touch both.
    WatcherSight& sight(const char* name, engine::GameObject& parent, float x) {
        engine::GameObject& made = scene().create(name, &parent);
        made.transform().setPosition({x, 20, 0});
        auto& shape = made.addComponent<engine::BoxCollider>();
        shape.setTrigger(true);
        shape.setSize({1, 1});
        return made.addComponent<WatcherSight>();
    }
};

TEST_F(SightAreaTest, TellsTheNearestWatchingAncestorOfTheHerosBodyEnteringStayingAndLeaving) {
    scene().beginBuild();
    // Created before the others, so a search through the whole scene would find it first. The
    // right owner is Inner: Between has no watcher, and Outer is further up.
    Watcher& first = *object("FirstInScene", nullptr, true).getComponent<Watcher>();
    engine::GameObject& outer = object("Outer", nullptr, true);
    engine::GameObject& inner = object("Inner", &outer, true);
    engine::GameObject& between = object("Between", &inner, false);
    WatcherSight& watching = sight("Sight", between, 0);
    engine::GameObject& lone = object("Lone", nullptr, false);
    WatcherSight& orphan = sight("LoneSight", lone, 5);
    scene().endBuild();
    Watcher& own = *inner.getComponent<Watcher>();
    ASSERT_EQ(watching.owner(), &own);
    EXPECT_EQ(orphan.owner(), nullptr);

    // Placed right on the watching sight but under another name, so the overlap alone must not
    // count as a contact.
    engine::GameObject& blow = area("playerhits", {0, 20});
    engine::GameObject& stranger = area("Player", {5, 20});  // the orphan tells nobody
    frames(2);
    EXPECT_TRUE(own.heard.empty()) << "only the hero's body counts";
    blow.destroy();
    stranger.destroy();

    engine::GameObject& body = area("Player", {0, 20});
    // One contact per frame: the first frame enters, the next two stay.
    frames(3);
    EXPECT_EQ(own.heard, (std::vector<HeroContact>{HeroContact::Enters, HeroContact::Stays, HeroContact::Stays}));
    body.destroy();
    frames(1);
    EXPECT_EQ(own.heard.back(), HeroContact::Leaves);
    // Three contacts came before the destroy and two more in the frame after it, with Leaves as
    // the last.
    EXPECT_EQ(own.heard.size(), 5u);
    EXPECT_TRUE(first.heard.empty());
    EXPECT_TRUE(outer.getComponent<Watcher>()->heard.empty());
}

}  // namespace
