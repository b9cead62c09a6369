/*
 * Hashes a name into the seed of a random generator, then draws the character of the sound from it
 * and renders the samples. The order of the draws is part of each sound: adding, removing or
 * moving one changes what existing names sound like.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr double kTau = 6.283185307179586;

uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Clamps first, so loud mixes flatten at 32000 and cannot wrap round in 16 bits.
int16_t toSample(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)); }

// Quick attack, then an exponential fall: the outline of every one-shot.
double envelope(double t, double length, double attack) {
    // Climbs from 0 to 1 over the attack, then falls to about 0.015 at `length` (exp(-4) times
    // 0.8). The lower bound on the divisor avoids dividing by zero when the attack fills the whole
    // length.
    if (t < attack) return t / attack;
    return std::exp(-4.0 * (t - attack) / std::max(1e-3, length - attack)) * (1.0 - (t / length) * 0.2);
}

}  // namespace

std::vector<int16_t> synthesiseClip(std::string_view name, int sampleRate) {
    std::mt19937 rng(nameHash(name));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int kind = static_cast<int>(rng() % 4);             // chirp, blip, noise, thud
    double length = 0.1 + unit(rng) * 0.35;              // seconds
    double base = 180.0 + unit(rng) * 900.0;             // Hz
    // Lies between -base and +base, so the pitch stays between 0 and twice the base. A base of 400
    // and a draw of 0.75 give a sweep of 200: 400 Hz rising to 600.
    double sweep = (unit(rng) - 0.5) * 2.0 * base;       // Hz over the clip
    double attack = 0.004 + unit(rng) * 0.02;
    size_t count = static_cast<size_t>(length * sampleRate);
    std::vector<int16_t> out(count);
    double phase = 0;
    double noise = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double e = envelope(t, length, attack);
        double frequency = base + sweep * (t / length);
        // The thud ignores the sweep: a base of 400 starts at 100 Hz and drops to about 5.
        if (kind == 3) frequency = base * 0.25 * std::exp(-3.0 * t / length);
        // The phase is summed step by step, so a changing pitch bends the wave without jumps.
        phase += kTau * frequency / sampleRate;
        double tone = std::sin(phase);
        double v = 0;
        switch (kind) {
            case 0: v = tone; break;                                    // chirp
            case 1: v = tone > 0 ? 0.6 : -0.6; break;                   // square blip
            // Mixing in the previous value smooths the noise, which is why `noise` lives outside
            // the loop.
            case 2: noise = 0.6 * noise + 0.4 * (unit(rng) * 2 - 1);    // soft noise
                    v = noise * 1.6 + tone * 0.2; break;
            // The noise is scaled by the envelope here and again below, so it dies away faster
            // than the tone.
            default: v = tone + 0.3 * (unit(rng) * 2 - 1) * e; break;   // thud
        }
        out[i] = toSample(0.7 * e * v);
    }
    return out;
}

std::vector<int16_t> synthesiseMusic(std::string_view name, int sampleRate) {
    // The changed seed keeps a tune's draws apart from those of a clip with the same name.
    std::mt19937 rng(nameHash(name) ^ 0x9e3779b9u);
    static const int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
    double root = 196.0 * std::pow(2.0, static_cast<double>(rng() % 5) / 12.0);
    double beat = 0.25 + (rng() % 3) * 0.05;  // seconds per note
    int notes = 16;
    std::vector<int> melody(notes);
    for (int& n : melody) n = kPentatonic[rng() % 8];
    // Each note is a whole number of samples: at 44100 Hz a beat of 0.25 gives 11025, so 16 notes
    // make a four-second loop.
    size_t perNote = static_cast<size_t>(beat * sampleRate);
    std::vector<int16_t> out(perNote * notes);
    double phase = 0, bassPhase = 0;
    for (int n = 0; n < notes; ++n) {
        double frequency = root * std::pow(2.0, melody[n] / 12.0);
        double bass = root / 2 * (n % 8 < 4 ? 1.0 : 1.3348);  // root, then a fourth
        for (size_t i = 0; i < perNote; ++i) {
            double t = static_cast<double>(i) / sampleRate;
            phase += kTau * frequency / sampleRate;
            bassPhase += kTau * bass / sampleRate;
            double e = envelope(t, beat, 0.01);
            // Only the melody follows the envelope; the bass sounds steadily underneath. The sum
            // stays within 0.55, so it is never clamped.
            double v = 0.35 * e * std::sin(phase) + 0.2 * std::sin(bassPhase);
            out[n * perNote + i] = toSample(v);
        }
    }
    return out;
}

}  // namespace engine
