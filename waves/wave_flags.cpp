/*
 * Maps a wave number or a level length to the separate bool that holds it, so callers can loop
 * over waves while the flags stay plain named members. A table of member pointers answers for
 * waves and a switch for lengths; the const overloads read the same flags by value.
 */
#include "waves/wave_flags.h"

#include <cassert>

namespace game::waves {
namespace {

using F = WaveFlags;
// Entry k - 1 has to point at the flag of wave k, as the lookups rely on this order alone. Raising
// kMaxWaves without adding entries would leave null member pointers at the end.
constexpr bool F::* kSteps[F::kMaxWaves] = {
    &F::waveStep1, &F::waveStep2, &F::waveStep3, &F::waveStep4, &F::waveStep5,
    &F::waveStep6, &F::waveStep7, &F::waveStep8, &F::waveStep9, &F::waveStep10,
    &F::waveStep11, &F::waveStep12, &F::waveStep13, &F::waveStep14, &F::waveStep15,
    &F::waveStep16, &F::waveStep17, &F::waveStep18, &F::waveStep19, &F::waveStep20,
    &F::waveStep21, &F::waveStep22, &F::waveStep23, &F::waveStep24, &F::waveStep25,
    &F::waveStep26, &F::waveStep27, &F::waveStep28, &F::waveStep29, &F::waveStep30,
    &F::waveStep31, &F::waveStep32, &F::waveStep33, &F::waveStep34, &F::waveStep35,
    &F::waveStep36, &F::waveStep37, &F::waveStep38, &F::waveStep39, &F::waveStep40,
    &F::waveStep41, &F::waveStep42, &F::waveStep43, &F::waveStep44, &F::waveStep45,
    &F::waveStep46, &F::waveStep47, &F::waveStep48, &F::waveStep49, &F::waveStep50,
};

}  // namespace

bool& WaveFlags::lengthFlag(levels::Length length) {
    switch (length) {
        case levels::Length::Five: return fiveWaves;
        case levels::Length::Ten: return tenWaves;
        case levels::Length::Twenty: return twentyWaves;
        case levels::Length::Fifty: break;
    }
    // Fifty leaves the switch to end up here, so a reference is returned on every path.
    return infinityWaves;
}

// The cast only reuses the switch above; the flag is read and copied, never written.
bool WaveFlags::lengthFlag(levels::Length length) const { return const_cast<WaveFlags&>(*this).lengthFlag(length); }

bool& WaveFlags::waveStep(int k) {
    assert(k >= 1 && k <= kMaxWaves);
    return this->*kSteps[k - 1];
}

bool WaveFlags::waveStep(int k) const {
    assert(k >= 1 && k <= kMaxWaves);
    return this->*kSteps[k - 1];
}

int WaveFlags::activeStep() const {
    // If two flags were set, the lower wave would win.
    for (int k = 1; k <= kMaxWaves; ++k)
        if (waveStep(k)) return k;
    return 0;
}

}  // namespace game::waves
