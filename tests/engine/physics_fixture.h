#pragma once
// A scene built directly for physics tests, stepped by whole frames of 1/60 s, and a
// component that writes down the trigger contacts its object hears.

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Writes "Self begin Other" lines into a shared log; can run an action on a contact.
class ContactRecorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(const std::string& kind, Collider& other)> onContact;

    void onTriggerBegin(Collider& other) override { note("begin", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerEnd(Collider& other) override { note("end", other); }
    void onDisable() override {
        if (log) log->push_back(gameObject().name() + " disabled");
    }

private:
    void note(const std::string& kind, Collider& other) {
        if (log) log->push_back(gameObject().name() + " " + kind + " " + other.gameObject().name());
        if (onContact) onContact(kind, other);
    }
};

class StepCounter : public Component {
public:
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Time::reset();
        Physics::resetSettings();
        scene_ = std::make_unique<Scene>("PhysicsTest");
        counter_ = &scene_->create("Clock").addComponent<StepCounter>();
    }
    ~PhysicsTest() override {
        scene_.reset();
        Physics::resetSettings();
        Time::reset();
    }

    Scene& scene() { return *scene_; }
    int steps() const { return counter_->steps; }

    // Runs 1/60 s frames until `count` more physics steps have run (never more than one a frame).
    void runSteps(int count) {
        int target = counter_->steps + count;
        for (int frame = 0; frame < 4 * count + 4 && counter_->steps < target; ++frame) scene_->runFrame(1.0f / 60.0f);
        ASSERT_EQ(counter_->steps, target);
    }
    void runFrame() { scene_->runFrame(1.0f / 60.0f); }

    GameObject& object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject& o = scene_->create(name, parent);
        if (parent) {
            o.transform().setLocalPosition({position.x, position.y, 0});
        } else {
            o.transform().setPosition({position.x, position.y, 0});
        }
        return o;
    }
    BoxCollider& box(GameObject& o, Vec2 size, bool trigger = false) {
        auto& b = o.addComponent<BoxCollider>();
        b.setSize(size);
        b.setTrigger(trigger);
        return b;
    }
    Rigidbody& body(GameObject& o, BodyType type, float gravityScale = 1.0f) {
        auto& rb = o.addComponent<Rigidbody>();
        rb.setBodyType(type);
        rb.setGravityScale(gravityScale);
        return rb;
    }
    ContactRecorder& record(GameObject& o) {
        auto& r = o.addComponent<ContactRecorder>();
        r.log = &log_;
        return r;
    }
    // The log since the last call.
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log_);
        return out;
    }

    std::vector<std::string> log_;

private:
    std::unique_ptr<Scene> scene_;
    StepCounter* counter_ = nullptr;
};

}  // namespace engine::testing
