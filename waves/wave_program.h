#pragma once
// A wave program as constant data: per wave the tags that hold it open, the group it spawns
// and its extras; per program the level end. The shared wave step (wave_step.h) runs any
// program of any director; the points key of its level end is its level's (the catalogue's).

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace game::waves {

// What a wave spawns or counts. Enemies and bosses carry the tag of the same name; a bottle is
// the pooled "lifebottle", never counted; a boss is a fresh copy of the director's template.
enum class Kind : std::uint8_t { Thin, Fat, Dog, MuzziYellow, MuzziGreen, MuzziHell, BossA, BossB, BossC, Bottle };
std::string_view tagOf(Kind kind);
constexpr bool isBoss(Kind kind) { return kind == Kind::BossA || kind == Kind::BossB || kind == Kind::BossC; }

// The director's spawn points: enemies at R1, R2, L1, L2, bottles at B1, B2.
enum class Spot : std::uint8_t { R1, R2, L1, L2, B1, B2 };
std::string_view labelOf(Spot spot);

struct Spawn {
    constexpr Spawn() = default;
    constexpr Spawn(Kind k, Spot s, int n = 1) : kind(k), at(s), times(n) {}
    Kind kind = Kind::Thin;
    Spot at = Spot::R1;
    int times = 1;  // that many in a row at the same point
};

// A list of fixed capacity, so that table rows can be written inline as constants; an overlong
// row fails to compile.
template <class T, std::size_t N>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> items) {
        for (const T& item : items) items_[size_++] = item;
    }
    constexpr const T* begin() const { return items_; }
    constexpr const T* end() const { return items_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

private:
    T items_[N]{};
    std::size_t size_ = 0;
};

// Music switched in every frame of a wave while sound is on.
enum class Music : std::uint8_t { Keep, Boss, Theme };

struct Wave {
    ShortList<Kind, 6> counted;
    ShortList<Spawn, 10> group;
    Music music = Music::Keep;
    std::string_view persianPrefix;  // wave text prefix while "ip" is "ir"; else "Wave "
    std::string_view persianText;    // when set: the whole Persian wave text, no number
    std::string_view fixedText;      // when set: shown in every frame of the wave before its spawn
    // When set: the wave's text in every frame of the wave, in every language; the wave then
    // shows no number and counts none.
    std::string_view label;
    bool setsSpawnRepeat = true;     // some waves keep the repeat count of the wave before

    constexpr Wave withMusic(Music m) const { Wave w = *this; w.music = m; return w; }
    constexpr Wave withPersianText(std::string_view t) const { Wave w = *this; w.persianText = t; return w; }
    constexpr Wave withFixedText(std::string_view t) const { Wave w = *this; w.fixedText = t; return w; }
    constexpr Wave withLabel(std::string_view t) const { Wave w = *this; w.label = t; return w; }
    constexpr Wave keepingSpawnRepeat() const { Wave w = *this; w.setsSpawnRepeat = false; return w; }
};

constexpr Wave wave(ShortList<Kind, 6> counted, ShortList<Spawn, 10> group) {
    Wave w;
    w.counted = counted;
    w.group = group;
    return w;
}

// Gives waves `first` to `last` (1-based, inclusive; 0: to the end) their Persian prefix.
template <std::size_t N>
constexpr std::array<Wave, N> withPersianPrefix(std::array<Wave, N> waves, std::string_view prefix,
                                                std::size_t first = 1, std::size_t last = 0) {
    if (last == 0) last = N;
    for (std::size_t k = first; k <= last; ++k) waves[k - 1].persianPrefix = prefix;
    return waves;
}

// The level end's forms: the end's actions in every frame of the last countdown (and the
// closing actions when it runs out); everything once when it runs out; or, with no countdown,
// everything in every frame once the last wave is cleared, its step staying set.
enum class EndForm : std::uint8_t { EachFrame, Once, NoCountdown };
// How a level end closes: the director's win routine with the applause and the closing music,
// or time stopped and the win panel shown, nothing else.
enum class Closing : std::uint8_t { Celebrate, StopAndShow };
// Where a boss wave's boss comes from: a fresh copy of the director's template, or the pool.
enum class BossSource : std::uint8_t { Template, Pool };
// What follows an advanced progress mark: the settings saved at once, the progress upload, or both
// in that order.
enum class AfterMark : std::uint8_t { Nothing, Flush, Upload, FlushThenUpload };
// The level end's rewarded-video offer: shown with a video loaded and shown, shown alone, or hidden.
enum class Offer : std::uint8_t { WithVideo, Shown, Hidden };

struct LevelEnd {
    EndForm form = EndForm::EachFrame;
    int markFrom = -1;  // "savegsingle" holding this becomes markTo; -1: no mark
    int markTo = -1;
    AfterMark afterMark = AfterMark::Nothing;
    Offer offer = Offer::WithVideo;
    Closing closing = Closing::Celebrate;
    bool finalMusic = true;     // the closing actions switch the closing music on
    bool bossMusicOff = true;   // the closing actions switch the boss music off
    std::string_view endText;   // when set: the wave text in every frame of the end, before its actions
    // When set: the same while "ip" is "ir", and the empty text otherwise.
    std::string_view persianEndText;
};

struct WaveProgram {
    std::string_view name;
    std::span<const Wave> waves;
    LevelEnd end;
    BossSource bosses = BossSource::Template;
};

}  // namespace game::waves
