#pragma once
// The wave step shared by every program of the Grave and Winter directors, run once per frame:
// each step counts what holds its wave open, spawns its group once, shows the wave text, and,
// once the wave is cleared, counts down 2 s of game time and hands over to the next wave; the
// last step ends the level.
//
// A director passes itself; it carries the WaveFlags, the counters (countdown, remainingCount,
// spawnRepeat, waveCounter), lastEnemy and lastBottle, the six spawn points, bossPrefab(), the
// WaveText and the music, applause, closing-music and ad-offer objects, and WinSequence().

#include "waves/wave_program.h"

#include <string>

namespace game::waves {

// Seconds between a cleared wave and the next one.
inline constexpr float kHandoverSeconds = 2.0f;

// One frame of `program`.
template <class Director>
void runWaveProgram(Director& director, const WaveProgram& program);

// The wave text of a spawn: the Persian form while `ip` is "ir", else "Wave " and the number.
std::string waveText(const Wave& wave, int number, const std::string& ip);

}  // namespace game::waves
