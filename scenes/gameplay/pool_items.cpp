#include "scenes/gameplay/pool_items.h"

#include "engine/core/engine.h"
#include "scenes/prefabs/thin.h"

#include <string_view>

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

constexpr int kPooledBosses = 2;  // boss A's copy may still lie dead when the next boss wave comes

void addItem(std::vector<game::ObjectPoolItem>& items, std::string_view templateName, int amount) {
    if (engine::Templates::has(templateName)) items.push_back({amount, engine::Prefab{std::string(templateName)}, true});
}

}  // namespace

std::vector<game::ObjectPoolItem> levelPoolItems() {
    std::vector<game::ObjectPoolItem> items;
    for (const PoolEntry& entry : kPoolEntries) addItem(items, entry.tag, entry.amount);
    return items;
}

std::vector<game::ObjectPoolItem> twoPlayerPoolItems() {
    std::vector<game::ObjectPoolItem> items;
    for (const PoolEntry& entry : kPoolEntries)
        addItem(items, std::string_view(entry.tag) == "Thin" ? prefabs::kMultiOffThin : entry.tag, entry.amount);
    addItem(items, "BossA", kPooledBosses);
    return items;
}

}  // namespace scenes::gameplay
