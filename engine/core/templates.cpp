/*
 * Keeps one process-wide map from template name to tag and builder, whose lookups return pointers
 * into the map, or null for an unknown name.
 */
#include "engine/core/templates.h"

#include <map>

namespace engine {
namespace {
struct TemplateEntry {
    std::string tag;
    Templates::Builder builder;
};
// Built on first use, so define() also works during static initialisation. std::less<> lets find()
// take a string_view directly.
std::map<std::string, TemplateEntry, std::less<>>& registry() {
    static std::map<std::string, TemplateEntry, std::less<>> entries;
    return entries;
}
}  // namespace

void Templates::define(std::string name, std::string tag, Builder builder) {
    // Defining a name again overwrites its entry in place; pointers handed out earlier then show
    // the new values.
    registry()[std::move(name)] = {std::move(tag), std::move(builder)};
}

bool Templates::has(std::string_view name) { return registry().find(name) != registry().end(); }

const std::string* Templates::tagOf(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second.tag;
}

const Templates::Builder* Templates::builderOf(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second.builder;
}

std::vector<std::string> Templates::names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry()) names.push_back(name);
    return names;
}

void Templates::clear() { registry().clear(); }

}  // namespace engine
