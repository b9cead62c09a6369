#include "engine/runner/script_commands.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/runner/user_text.h"
#include "engine/runner/probe.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;
using A = BuiltinCommand::Arguments;

std::string noCheck(const Args&) { return ""; }

std::string checkAxisValue(const Args& args) {
    auto value = parseRealNumber(args[1]);
    if (!value || *value < -1.0 || *value > 1.0) return "expected a number from -1 to 1, got " + inQuotes(args[1]);
    return "";
}

std::string checkScene(const Args& args) {
    return SceneManager::has(args[0]) ? "" : "no scene is named " + inQuotes(args[0]);
}

// Switches the first object of that name, active or not.
std::string setObjectActive(const std::string& name, bool active) {
    Scene* scene = SceneManager::active();
    GameObject* object = scene ? scene->findIncludingInactive(name) : nullptr;
    if (!object) return "no object is named " + inQuotes(name);
    object->setActive(active);
    return "";
}

const std::vector<BuiltinCommand>& builtins() {
    static const std::vector<BuiltinCommand> commands = {
        {"key", A::Word, "KEY", noCheck, [](const Args& a) { Input::tapKey(a[0]); return std::string(); }},
        {"hold", A::Word, "KEY", noCheck, [](const Args& a) { Input::pressKey(a[0]); return std::string(); }},
        {"release", A::Word, "KEY", noCheck, [](const Args& a) { Input::releaseKey(a[0]); return std::string(); }},
        {"axis", A::WordAndNumber, "NAME VALUE", checkAxisValue,
         [](const Args& a) {
             Input::setAxis(a[0], "script", static_cast<float>(*parseRealNumber(a[1])));
             return std::string();
         }},
        {"deactivate-tag", A::Text, "TAG", noCheck,
         [](const Args& a) {
             if (Scene* scene = SceneManager::active())
                 for (GameObject* object : scene->findAllWithTag(a[0])) object->setActive(false);
             return std::string();
         }},
        {"activate", A::Text, "OBJECT-NAME", noCheck, [](const Args& a) { return setObjectActive(a[0], true); }},
        {"deactivate", A::Text, "OBJECT-NAME", noCheck, [](const Args& a) { return setObjectActive(a[0], false); }},
        {"probe", A::Text, "OBJECT-NAME", noCheck, [](const Args& a) { traceProbe(a[0]); return std::string(); }},
        {"load", A::Text, "SCENE", checkScene,
         [](const Args& a) {
             return SceneManager::load(a[0]) ? std::string() : "no scene is named " + inQuotes(a[0]);
         }},
        {"quit", A::None, "", noCheck, [](const Args&) { SceneManager::quit(); return std::string(); }},
    };
    return commands;
}

}  // namespace

const BuiltinCommand* findBuiltinCommand(std::string_view name) {
    for (const auto& command : builtins())
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace engine
