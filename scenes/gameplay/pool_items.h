#pragma once
// The level's one pool list: what the level fetches by tag, with how many copies the pool makes
// up front. The level's pool and the enemy tests' arena both fill from it.

#include "actors/level/object_pooler.h"

#include <vector>

namespace scenes::gameplay {

// An item for every listed tag whose template is registered (a tag whose template does not
// exist yet is left out). Every item may grow, since callers count on an object for each fetch
// (a fifty-wave level asks for up to nine in one frame).
std::vector<game::ObjectPoolItem> levelPoolItems();
// The same list for the two-player level: its Thins ("Thin") from the two-player Thin's template,
// and boss A, which its director takes from the pool.
std::vector<game::ObjectPoolItem> twoPlayerPoolItems();

}  // namespace scenes::gameplay
