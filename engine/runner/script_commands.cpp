/*
 * Holds the table of commands that a script can use without any module, and the functions behind
 * them. Each entry pairs an argument shape and a check, used while the script is read, with a run
 * function called at the command's frame. Things known early, such as scene names and number
 * ranges, are checked up front; whether an object exists is found out only at its frame, since
 * scenes change during a run. The commands act on the process-wide input, gamepad and scene state.
 */
#include "engine/runner/script_commands.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/gamepads.h"
#include "engine/input/input.h"
#include "engine/runner/user_text.h"
#include "engine/runner/probe.h"

#include <sstream>

namespace engine {
namespace {

using Args = std::vector<std::string>;
using A = BuiltinCommand::Arguments;

std::string noCheck(const Args&) { return ""; }

// Relies on the reader having counted two arguments. Both ends are allowed: "-1" and "1" pass,
// "1.5" does not.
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
    // Inactive objects are included, as "activate" could not reach its target otherwise.
    GameObject* object = scene ? scene->findIncludingInactive(name) : nullptr;
    if (!object) return "no object is named " + inQuotes(name);
    object->setActive(active);
    return "";
}

// "pad ID connect", "pad ID disconnect", "pad ID stick X" (-1..1), "pad ID press BUTTON",
// "pad ID release BUTTON": a gamepad's events, as the window's controllers send them.
struct PadCommand {
    int id = 0;
    std::string action;
    float stick = 0;
    Gamepads::Button button = Gamepads::Button::A;
};

// Serves both as the check while reading and as the parser when running, so the two agree on what
// is valid. Fields that the action does not use keep their defaults.
std::string parsePad(const std::string& line, PadCommand& out) {
    std::istringstream words(line);
    std::string id, action, value, extra;
    // Words that are absent leave their strings empty, and a fourth word is enough to refuse the
    // line.
    words >> id >> action >> value >> extra;
    auto number = parseRealNumber(id);
    // The range tests come before the cast, because converting a double beyond int's range is
    // undefined. "1.5" fails the last test, as it casts to 1.
    if (!number || *number < 0 || *number > 1e6 || *number != static_cast<int>(*number))
        return "expected a pad number, got " + inQuotes(id);
    out.id = static_cast<int>(*number);
    out.action = action;
    if (!extra.empty()) return "unexpected " + inQuotes(extra);
    if (action == "connect" || action == "disconnect") return value.empty() ? "" : "unexpected " + inQuotes(value);
    if (action == "stick") {
        auto x = parseRealNumber(value);
        if (!x || *x < -1.0 || *x > 1.0) return "expected a number from -1 to 1, got " + inQuotes(value);
        out.stick = static_cast<float>(*x);
        return "";
    }
    if (action == "press" || action == "release") {
        auto button = Gamepads::buttonNamed(value);
        if (!button) return "no pad button is named " + inQuotes(value);
        out.button = *button;
        return "";
    }
    return "expected connect, disconnect, stick, press or release, got " + inQuotes(action);
}

// Parses the line again, since a command is handed only its text arguments and not the result of
// the earlier check.
std::string runPad(const Args& a) {
    PadCommand pad;
    if (std::string problem = parsePad(a[0], pad); !problem.empty()) return problem;
    // A stick value is scaled to a 16-bit range and truncated: 0.5 gives 16383. The last branch
    // can only be press or release, because parsePad() refuses other actions.
    if (pad.action == "connect") Gamepads::connect(pad.id);
    else if (pad.action == "disconnect") Gamepads::disconnect(pad.id);
    else if (pad.action == "stick") Gamepads::setStick(pad.id, static_cast<int16_t>(pad.stick * 32767), 0);
    else Gamepads::setButton(pad.id, pad.button, pad.action == "press");
    return "";
}

const std::vector<BuiltinCommand>& builtins() {
    // Built on first use and constant afterwards, so pointers into it stay valid for the rest of
    // the program.
    static const std::vector<BuiltinCommand> commands = {
        {"key", A::Word, "KEY", noCheck, [](const Args& a) { Input::tapKey(a[0]); return std::string(); }},
        {"hold", A::Word, "KEY", noCheck, [](const Args& a) { Input::pressKey(a[0]); return std::string(); }},
        {"release", A::Word, "KEY", noCheck, [](const Args& a) { Input::releaseKey(a[0]); return std::string(); }},
        {"axis", A::WordAndNumber, "NAME VALUE", checkAxisValue,
         [](const Args& a) {
             // The dereference depends on checkAxisValue() having accepted this same text when the
             // line was read.
             Input::setAxis(a[0], "script", static_cast<float>(*parseRealNumber(a[1])));
             return std::string();
         }},
        {"pad", A::Text, "ID connect|disconnect|stick X|press BUTTON|release BUTTON",
         [](const Args& a) {
             // Filled and thrown away; only the message matters at this point.
             PadCommand pad;
             return parsePad(a[0], pad);
         },
         runPad},
        {"deactivate-tag", A::Text, "TAG", noCheck,
         [](const Args& a) {
             // No active scene, or no object with the tag, counts as success, unlike "deactivate"
             // with an unknown name.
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

// Matches the exact name, case included. A null result sends the script reader on to the modules'
// commands.
const BuiltinCommand* findBuiltinCommand(std::string_view name) {
    for (const auto& command : builtins())
        if (command.name == name) return &command;
    return nullptr;
}

}  // namespace engine
