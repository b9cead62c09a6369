#pragma once
// A small scene for the runner's tests: "Walker" moves right every frame (faster while "Right"
// is held, steered by the "Horizontal" axis, logs "jump" when "Space" goes down); "Spawner"
// runs a routine that makes a "Spark" at a random x every 0.25 s, each gone after 0.5 s; two
// active "Enemy" objects, one inactive, and an inactive "Hidden".

#include "engine/runner/options.h"
#include "engine/runner/run_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace runner_test {

// What Walker saw of the input in each frame it stepped.
struct InputSample {
    long frame;
    bool spaceDown;
    bool rightHeld;
    float horizontal;
};
std::vector<InputSample>& inputSamples();

// Called by Walker at the end of each of its frame steps (a test can quit the game from there).
std::function<void(long frame)>& walkerFrameCall();

// A path for a file of this test in a folder of this process's own (made on first use).
std::filesystem::path scratchFile(const std::string& name);
void removeScratchFiles();
std::string readFile(const std::filesystem::path& path);

// An environment that holds exactly these variables.
engine::EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values);

// Registers the scenes "Arena" (the first scene) and "Empty"; clears the samples and the call.
void registerArena();

// A clean engine with the arena registered, and the log kept off the console (some tests fail
// on purpose); scratch files are removed afterwards.
class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A headless run of "Arena" with nothing else set.
    static engine::RunConfig arena();
};

}  // namespace runner_test
