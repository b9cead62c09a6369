/*
 * Each command finds its target in the active scene, refuses with a reason when the target cannot
 * be used, and otherwise calls the button or field directly. click and type look objects up by
 * name through findNamed, which also words the failure, while press searches by bound handler. An
 * empty result means success.
 */
#include "engine/ui/ui_commands.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ad_overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

// Rebuilds a name or text that arrived split into words: "Start" and "Game" become "Start Game". A
// start index at or past the end gives an empty string.
std::string joined(const std::vector<std::string>& args, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < args.size(); ++i) {
        if (i > from) out.push_back(' ');
        out += args[i];
    }
    return out;
}

// The first object of that name that carries a T, active ones first; or the reason there is none.
template <class T>
T* findNamed(Scene& scene, const std::string& name, const std::string& what, const std::string& aWhat,
             std::string& error) {
    T* inactive = nullptr;
    bool named = false;
    for (auto& object : scene.objects()) {
        // An object waiting to be destroyed counts as gone; if it is the only one of that name,
        // the error says that no object has it.
        if (object->name() != name || object->destroyPending()) continue;
        named = true;
        T* t = object->getComponent<T>();
        if (!t) continue;
        if (t->isActiveAndEnabled()) return t;
        // The search goes on after an inactive match, since an active object of the same name may
        // follow; the first inactive one only serves the error text.
        if (!inactive) inactive = t;
    }
    if (inactive) {
        error = what + " " + name + " is not active";
    } else if (named) {
        error = "object " + name + " is not " + aWhat;
    } else {
        error = "no object is named " + name;
    }
    return nullptr;
}

// A player cannot reach the scene's buttons while the rewarded video covers them.
std::string covered(const std::string& what) {
    return what + " is under the rewarded video (click " + AdOverlay::kCloseButton + " first)";
}

}  // namespace

std::string clickCommand(const std::vector<std::string>& args) {
    if (args.empty()) return "click needs the name of a button";
    std::string name = joined(args), error;
    // Asked before the scene is looked up, so the overlay's button answers even when no scene is
    // running.
    if (AdOverlay::hasButton(name)) return AdOverlay::click(name);
    Scene* scene = SceneManager::active();
    if (!scene) return "click: no scene is running";
    Button* button = findNamed<Button>(*scene, name, "button", "a button", error);
    if (!button) return error;
    // Comes before the overlay test, so a disabled button is reported as such even while the video
    // covers it.
    if (!button->interactable()) return "button " + name + " is not interactable";
    if (AdOverlay::showing()) return covered("button " + name);
    button->click();
    return "";
}

std::string pressCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) return "press needs one handler name";
    Scene* scene = SceneManager::active();
    if (!scene) return "press: no scene is running";
    for (auto& object : scene->objects())
        for (Button* button : object->getComponents<Button>()) {
            if (!button->boundTo(args[0]) || !button->interactable() || !button->isActiveAndEnabled()) continue;
            // Reached only once a usable button is found; a handler that no such button is bound
            // to gets the final error even under the video.
            if (AdOverlay::showing()) return covered("the button bound to " + args[0]);
            // A click that returns false moves the search on to the next button bound to the
            // handler.
            if (button->click()) return "";
        }
    return "no active, interactable button is bound to " + args[0];
}

std::string typeCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) return "type needs an input field's name and the text";
    Scene* scene = SceneManager::active();
    if (!scene) return "type: no scene is running";
    std::string error;
    InputField* field = findNamed<InputField>(*scene, args[0], "input field", "an input field", error);
    if (!field) return error;
    if (!field->interactable()) return "input field " + args[0] + " is not interactable";
    field->focus();
    // Only the first argument names the field; all the later ones, joined by spaces, are the text.
    field->insert(joined(args, 1));
    return "";
}

}  // namespace engine
