#pragma once
// A scene under one camera for the drawing, UI and visibility tests, and pixel reading.

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/looks.h"
#include "engine/render/screenshot.h"
#include "tests/support/pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rendertest {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::reset();
        engine::Looks::clear();
        engine::Trace::collect(true);
        engine::Trace::clearCollected();
    }
    void TearDown() override {
        engine::Trace::collect(false);
        engine::Looks::clear();
    }

    // A camera at the origin showing 5 units above and below: 72 pixels per unit.
    engine::Camera& addCamera(engine::Vec3 at = {0, 0, -10}, engine::Color background = {0, 0, 1, 1}) {
        engine::GameObject& object = scene.create("Camera");
        object.transform().setPosition(at);
        auto& camera = object.addComponent<engine::Camera>();
        camera.setBackground(background);
        return camera;
    }
    void runFrames(int n) {
        for (int i = 0; i < n; ++i) scene.runFrame(1.0f / 60.0f);
    }

    engine::Scene scene{"Test"};
};

using support::pixel;
using support::Rgb;

}  // namespace rendertest
