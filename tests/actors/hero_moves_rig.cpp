/*
 * Builds a small stage around one hero and lets a test drive it frame by frame and read back what
 * it did. open() resets the engine and the game's statics, stores the options for buildStage(),
 * starts a headless run of that scene, then keeps pointers into it and lets the hero land. Tests
 * put trigger boxes on or in front of the hero, step frames, and read the engine's trace from the
 * last mark() onward. The pointers belong to the current run, so a test that calls open() again
 * must not use objects from the earlier one.
 */
#include "tests/actors/hero_moves_rig.h"

#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "scenes/prefabs/enemies.h"
#include "scenes/prefabs/hero.h"
#include "tests/support/headless.h"

namespace herorig {
namespace {

using engine::GameObject;

// The builder is registered as a plain function that receives only the scene, so the options reach
// it through this variable. open() must assign it before the run starts.
RigOptions options;  // what the stage builder is to make

// The position is relative to the parent, so the foot, the hand and the grab area move along with
// the hero.
GameObject& child(GameObject& parent, const char* name, engine::Vec3 at = {}) {
    GameObject& object = parent.scene().create(name, &parent);
    object.transform().setLocalPosition(at);
    return object;
}

// Rings start hidden and appear only while a cooldown runs, which is what the tests check through
// activeSelf().
engine::Image& ring(engine::Scene& scene, const char* name) {
    auto& image = scene.create(name).addComponent<engine::Image>();
    image.setFillMethod(engine::FillMethod::Radial);
    image.gameObject().setActive(false);
    return image;
}

void buildStage(engine::Scene& scene) {
    GameObject& ground = scene.create("Ground");
    ground.setLayer(engine::Layers::named("Ground"));
    ground.addComponent<engine::BoxCollider>().setSize({200, 2});
    // The box is 2 high and centred on its object, so a centre 1 below kGroundTop puts its upper
    // edge exactly there.
    ground.transform().setPosition({0, kGroundTop - 1, 0});

    auto& pool = scene.create("ObjectPooler").addComponent<game::ObjectPooler>();
    if (options.stones) pool.itemsToPool.push_back({3, engine::Prefab{"bullet"}, true});
    // Without this entry the pool makes no slap, and a search of the scene for it finds nothing.
    if (options.slaps) pool.itemsToPool.push_back({1, engine::Prefab{"shapalagh"}, false});

    GameObject& root = scene.create("Hero");
    root.setTag("Player");
    root.setLayer(engine::Layers::named("Player"));
    // 0.65 is half the height of the 1.3 box below, so the hero starts with its lower edge on the
    // ground. The foot child sits at -0.65 for the same reason.
    root.transform().setPosition({0, kGroundTop + 0.65f, 0});
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setGravityScale(1.5f);
    root.addComponent<engine::BoxCollider>().setSize({0.7f, 1.3f});
    root.addComponent<engine::SpriteRenderer>();
    root.addComponent<engine::Animator>();
    auto& hero = root.addComponent<game::SinglePlayer>();
    // The mask holds the Ground layer alone, so the hero's own box, on the Player layer, is not
    // part of it.
    hero.ground = engine::Layers::mask({"Ground"});
    hero.healthstat.maxVal = hero.healthstat.currentVal = 100;
    // Every field gets a different clip name, so the name in a traced sound tells which field was
    // played.
    hero.brumkicksf = "kick", hero.brumholdpalakhmoon = "drawsling", hero.brumswordsf = "sword";
    hero.brumHardHit = "yell", hero.brumspinsf = "spin", hero.brumjumpsf = "jump", hero.brumdivesf = "dive";
    hero.brumbulletsf = "stone", hero.brumopenbottlesf = "openbottle", hero.brumdeathssf = "death";
    hero.brumslurpingSf = "slurp", hero.brumwaaaahSf = "waaah";
    hero.foot = &child(root, "foot", {0, -0.65f, 0});
    hero.Shootingpos = &child(root, "Shootingpos", {0.5f, 0.25f, 0});
    GameObject& hand = child(root, "brumhand");
    hand.setActive(false);
    hero.brumhand = &hand;
    GameObject& stone = child(root, "BulletPref");
    stone.setActive(false);
    hero.BulletPref = &stone;

    GameObject& area = child(root, "GrabArea");
    area.setTag("grab");
    auto& areaBox = area.addComponent<engine::BoxCollider>();
    areaBox.setTrigger(true);
    // Centred 0.9 ahead and 1.2 wide, the area reaches from 0.3 to 1.5 in front of the hero. An
    // enemy placed 1 ahead with a width of 0.4 covers 0.8 to 1.2 and lies wholly inside.
    areaBox.setOffset({0.9f, 0});
    areaBox.setSize({1.2f, 1.0f});
    area.addComponent<game::grab>();  // authored open, so it closes at set-up

    for (auto [name, field] : {std::pair{"shootbtn", &hero.shootbtn}, std::pair{"jumpbtn", &hero.jumpbtn},
                               std::pair{"grabbtn", &hero.grabbtn}, std::pair{"divebtn", &hero.divebtn},
                               std::pair{"spinbtn", &hero.spinbtn}})
        *field = &scene.create(name);
    hero.grabcircleProg = &ring(scene, "grabcircleProg");
    hero.DivecircleProg = &ring(scene, "DivecircleProg");
    hero.SpinCircleProg = &ring(scene, "SpinCircleProg");
    GameObject& panel = scene.create("gameoverPanel");
    panel.setActive(false);
    hero.gameoverPanel = &panel;
}

}  // namespace

void HeroRig::open(RigOptions wanted) {
    // A test may open the rig several times, so the run before has to finish before the engine is
    // reset under it.
    if (run_) run_->finish();
    support::resetEngine();
    engine::Physics::resetSettings();
    // These two are static and outlive a scene, so they are set by hand or one test's value would
    // carry over into the next.
    game::box::BoxDestoryed = false;
    game::selectCharacter::brumkelselected = wanted.titleHero;
    options = wanted;
    // The prefabs must be registered before the run starts, since the pool built by the stage
    // names them.
    scenes::prefabs::registerHeroes();  // the player layer and the slap
    if (wanted.stones) scenes::prefabs::registerProjectiles();
    engine::SceneManager::registerScene("HeroRig", buildStage);
    engine::RunConfig config;
    config.frameTime = kFrame;
    run_ = support::startHeadless("HeroRig", {}, config);
    // A failed assertion returns from open() here, before the pointers below are taken from the
    // scene.
    ASSERT_TRUE(run_->started());
    engine::GameObject* root = scene().find("Hero");
    hero = root->getComponent<game::SinglePlayer>();
    body = root->getComponent<engine::Rigidbody>();
    sprite = root->getComponent<engine::SpriteRenderer>();
    grabBox = root->findChild("GrabArea")->getComponent<engine::BoxCollider>();
    shootbtn = hero->shootbtn.get(), jumpbtn = hero->jumpbtn.get(), grabbtn = hero->grabbtn.get();
    grabRing = hero->grabcircleProg.get(), diveRing = hero->DivecircleProg.get();
    spinRing = hero->SpinCircleProg.get();
    frames(10);  // set up, landed
    // Whatever was traced during set-up and landing now lies before the mark, so the tests do not
    // count it.
    mark();
}

// The run ends before the engine is reset; the test for null covers a rig that has no run.
void HeroRig::TearDown() {
    if (run_) run_->finish();
    run_.reset();
    support::resetEngine();
}

engine::Scene& HeroRig::scene() const { return *engine::SceneManager::active(); }

void HeroRig::next(const std::string& command) {
    // A script line begins with the number of its frame. Using the current frame plus one makes
    // the command take effect in the next frames(1).
    ASSERT_TRUE(run_->queueScript(std::to_string(run_->frame() + 1) + " " + command)) << run_->error();
}

// step() gives the number of frames it ran, so a run that stops early fails here with its error.
// The assertion leaves only this helper, and the calling test goes on.
void HeroRig::frames(int count) { ASSERT_EQ(run_->step(count), count) << run_->error(); }

// Puts a trigger box at the hero's present position, so the two overlap without pushing each
// other. The box does not follow the hero, and it stays until the test destroys it.
engine::GameObject& HeroRig::touching(const std::string& tag) {
    engine::GameObject& object = scene().create(tag + "Area");
    object.setTag(tag);
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize({0.4f, 0.4f});
    object.transform().setPosition(hero->transform().position());
    return object;
}

engine::GameObject& HeroRig::enemyInGrabArea(const std::string& tag) {
    engine::GameObject& object = scene().create(tag);
    object.setTag(tag);
    auto& shape = object.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    shape.setSize({0.4f, 0.4f});
    // The enemy goes on the side the hero faces at the time of the call, so a test has to set the
    // facing first.
    const float side = hero->brumfacingLeft ? -1.0f : 1.0f;
    object.transform().setPosition(hero->transform().position() + engine::Vec3{side * 1.0f, 0, 0});
    return object;
}

void HeroRig::openGrabArea(bool open) { grabBox->setEnabled(open); }

// Remembers how long the trace is instead of emptying it; the readers below start from that index.
void HeroRig::mark() { mark_ = engine::Trace::collected().size(); }

int HeroRig::fired(const std::string& trigger) const {
    int count = 0;
    const auto& events = engine::Trace::collected();
    // value() with a default lets events that lack a key pass as no match instead of throwing.
    for (size_t i = mark_; i < events.size(); ++i)
        if (events[i].value("ev", "") == "trigger" && events[i].value("trigger", "") == trigger) ++count;
    return count;
}

// Counts triggers of every name, so a test can show that nothing else fired beside the one it
// expected.
int HeroRig::triggersFired() const {
    int count = 0;
    const auto& events = engine::Trace::collected();
    for (size_t i = mark_; i < events.size(); ++i)
        if (events[i].value("ev", "") == "trigger") ++count;
    return count;
}

// Returns copies in the order they were traced, so a result stays valid while the trace grows.
std::vector<nlohmann::json> HeroRig::sounds() const {
    std::vector<nlohmann::json> found;
    const auto& events = engine::Trace::collected();
    for (size_t i = mark_; i < events.size(); ++i)
        if (events[i].value("ev", "") == "sound") found.push_back(events[i]);
    return found;
}

}  // namespace herorig
