#include "scenes/gameplay/pool_items.h"

#include "engine/core/engine.h"

namespace scenes::gameplay {
namespace {

// Each pooled template is registered under its tag. The amounts cover the largest group of any
// wave (four Thins; nine enemies at once in the fifty-wave levels' wave 47, six of them Muzzis
// that may die together), and the bottles of five waves in a row, since a bottle lies for 50 s.
struct PoolEntry {
    const char* tag;
    int amount;
};
constexpr PoolEntry kPoolEntries[] = {
    {"Thin", 8},        {"Fat", 6},          {"Dog", 6},           {"MuzziYellow", 4}, {"MuzziGreen", 4},
    {"MuzziHell", 4},   {"lifebottle", 6},   {"bullet", 10},       {"shapalagh", 5},   {"MHbullet", 8},
    {"MGbullet", 8},    {"EFthindeath", 4},  {"EFfatdeath", 4},    {"EFdogdeath", 4},  {"EFmuzzideath", 6},
    {"BDeathFx", 2},    {"RockHitFx", 6},    {"BatCloudFx", 1},    {"EDeathFx", 4},
};

}  // namespace

std::vector<game::ObjectPoolItem> levelPoolItems() {
    std::vector<game::ObjectPoolItem> items;
    for (const PoolEntry& entry : kPoolEntries)
        if (engine::Templates::has(entry.tag)) items.push_back({entry.amount, engine::Prefab{entry.tag}, true});
    return items;
}

}  // namespace scenes::gameplay
