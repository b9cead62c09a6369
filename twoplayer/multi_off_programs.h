#pragma once
// The wave programs of the two-player Spring one-floor levels: ten, twenty and fifty waves.
// Every wave shows its own Persian label in every frame and no number; the boss comes from the
// pool like any enemy; each level ends with time stopped and the win panel shown.

#include "waves/wave_program.h"

#include <string_view>

namespace game::twoplayer {

const waves::WaveProgram& multiOffTenWaves();
const waves::WaveProgram& multiOffTwentyWaves();
const waves::WaveProgram& multiOffFiftyWaves();

// Wave 1 of the fifty-wave level: a note that records cannot be saved in this version for now.
inline constexpr std::string_view kFirstWaveNote = "نکته: در حال حاضر امکان ثبت رکورد در این ورژن وجود ندارد";
// The fifty-wave level's closing remark, in place of the last label.
inline constexpr std::string_view kFiftyEndRemark = "سوال اینجاست که چجوری این همه دشمن کشتی؟";

}  // namespace game::twoplayer
