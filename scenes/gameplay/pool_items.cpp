#include "scenes/gameplay/pool_items.h"

#include "engine/core/engine.h"

namespace scenes::gameplay {
namespace {

// Each pooled template is registered under its tag.
struct PoolEntry {
    const char* tag;
    int amount;
};
constexpr PoolEntry kPoolEntries[] = {
    {"Thin", 8},        {"Fat", 6},          {"Dog", 6},           {"MuzziYellow", 4}, {"MuzziGreen", 4},
    {"MuzziHell", 4},   {"lifebottle", 3},   {"bullet", 10},       {"shapalagh", 5},   {"MHbullet", 8},
    {"MGbullet", 8},    {"EFthindeath", 4},  {"EFfatdeath", 4},    {"EFdogdeath", 4},  {"EFmuzzideath", 4},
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
