#pragma once
// The shape every wave director has: the shared fields, coming into play, the level choice, the
// per-frame step around the programs, and the win routine. A director is a small class on it:
// its world, its plan (a program per level length, and when the level's points are zeroed
// while the hero is dead), its boss template, its own routines and its own names.

#include "engine/core/engine.h"
#include "services/level_catalogue.h"
#include "waves/director_fields.h"
#include "waves/wave_program.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>

namespace game::waves {

// When the per-frame step sets the level's points key to 0 while the hero is dead.
enum class PointsReset : std::uint8_t { BeforeProgram, AfterProgram, Never };

struct LengthPlan {
    const WaveProgram* program = nullptr;  // none: the director has no level of that length
    PointsReset reset = PointsReset::Never;
};
// By level length: five, ten, twenty, fifty.
using DirectorPlan = std::array<LengthPlan, 4>;

// What a probe calls the director's progress: the length flags (five, ten, twenty, fifty), the
// running step, the countdown, the count of the running wave and the shown wave number; a null
// name leaves that one out.
struct ProgressNames {
    std::array<const char*, 4> lengths;
    const char* step;
    const char* countdown;
    const char* remaining;
    const char* counter;
};
// The Grave and Winter directors' names.
inline constexpr ProgressNames kGivenNames{
    {"fiveWaves", "tenWaves", "twentyWaves", "infinityWaves"}, "waveStep", "countdown", "remainingCount",
    "waveCounter"};

class WaveDirector : public engine::Component, public DirectorFields {
public:
    levels::World world() const { return world_; }
    levels::Mode mode() const { return mode_; }
    const LengthPlan& plan(levels::Length length) const { return plan_[static_cast<int>(length)]; }
    // The boss template a boss wave copies.
    virtual const engine::Prefab& bossPrefab() const = 0;

    // The level choice: reads "SelectedLevel" at once, waits for the hero pick, then sets the
    // length of this world's one-floor level of the director's mode once. An empty identifier is
    // the shortest level the director plays; one of another world, floor count or mode, or of a
    // length the director has no program for, sets nothing.
    engine::Routine chooseLevel();
    // The win display: time stops, the fireworks flash three times, the win panel shows, and
    // the flashing goes on. Its waits run in game time, so it moves on only while the pause
    // button's component sets the time scale back to 1 in every frame the game is not paused.
    engine::Routine winSequence();

    // The per-frame step: the chosen length's program, the level's points key zeroed while the
    // hero is dead, and the music silenced while sound is off or, alone, while the hero is dead.
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;

protected:
    WaveDirector(levels::World world, const DirectorPlan& plan, const ProgressNames& names = kGivenNames,
                 levels::Mode mode = levels::Mode::Single)
        : world_(world), mode_(mode), plan_(plan), names_(names) {}

    // Coming into play: the first wave is armed and waits for the level choice.
    void armFirstWave();
    // One frame of that length's program.
    void runLength(levels::Length length);
    // The level of that length this director plays: its world's one-floor level of its mode.
    const levels::Level& levelOf(levels::Length length) const;

private:
    levels::World world_;
    levels::Mode mode_;
    DirectorPlan plan_;
    ProgressNames names_;
};

}  // namespace game::waves
