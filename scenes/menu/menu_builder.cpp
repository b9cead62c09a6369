// The menu's frame: camera, canvas and backdrop, the music, the title and the controllers that
// every other part wires to; then the parts in drawing order (later parts draw on top).
#include "scenes/menu/menu_builder.h"

#include "engine/audio/music.h"
#include "engine/render/camera.h"
#include "engine/render/looks.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/frame_rate.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_look.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::Shape;

// Each look is a list of shapes painted in order, later ones on top. Rectangles are given by
// centre and full size: the ground, at y -3.9 and 1.2 high, runs from -4.5, the screen's lower
// edge, to -3.3, and the stones reach down to -3.4, so no gap shows under them.
void defineLooks() {
    using engine::Looks;
    // A night over the graves, in look units of a 16 by 9 screen.
    Looks::define("menuBackdrop", {Shape::rect({0, 0}, {16, 9}, {0.1f, 0.12f, 0.22f, 1}),
                                   Shape::circle({5.6f, 2.6f}, 0.9f, {0.95f, 0.92f, 0.75f, 1}),
                                   Shape::rect({0, -3.9f}, {16, 1.2f}, {0.16f, 0.2f, 0.14f, 1}),
                                   Shape::rect({-6.2f, -3.0f}, {0.6f, 0.8f}, {0.45f, 0.45f, 0.5f, 1}),
                                   Shape::rect({-5.2f, -3.1f}, {0.5f, 0.6f}, {0.45f, 0.45f, 0.5f, 1}),
                                   Shape::rect({6.4f, -3.0f}, {0.6f, 0.8f}, {0.45f, 0.45f, 0.5f, 1})});
    // The smaller, darker disc comes second; the other way round the bright one would hide it.
    Looks::define("coin", {Shape::circle({0, 0}, 0.5f, {1, 0.82f, 0.1f, 1}), Shape::circle({0, 0}, 0.34f, {0.9f, 0.7f, 0.05f, 1})});
    // A padlock over a darkened button.
    Looks::define("lockCover", {Shape::rect({0, 0}, {2, 1}, {0.05f, 0.05f, 0.07f, 0.8f}),
                                Shape::ellipse({0, 0.12f}, {0.34f, 0.42f}, {0.8f, 0.8f, 0.85f, 1}),
                                Shape::ellipse({0, 0.12f}, {0.2f, 0.28f}, {0.05f, 0.05f, 0.07f, 1}),
                                Shape::rect({0, -0.1f}, {0.44f, 0.32f}, {0.8f, 0.8f, 0.85f, 1})});
    // A slanted, translucent stripe: both ends are 0.4 wide, but the upper one sits 0.2 further
    // right.
    Looks::define("shine", {Shape::polygon({{-0.3f, -1}, {0.1f, -1}, {0.3f, 1}, {-0.1f, 1}}, {1, 1, 1, 0.35f})});
}

}  // namespace

// Has to run before the other parts, which follow the canvas, menu, texts and panels pointers set
// here without a null check.
void buildBackdrop(engine::Scene& scene, MenuParts& parts) {
    defineLooks();
    // The same colour as the backdrop's sky, so any strip the backdrop leaves bare blends in.
    scene.create("Main Camera").addComponent<engine::Camera>().setBackground({0.1f, 0.12f, 0.22f, 1});
    engine::GameObject& canvas = kit::canvas(scene);
    parts.canvas = &canvas;
    auto& backdrop = scene.create("Backdrop", &canvas).addComponent<engine::Image>();
    backdrop.stretch();
    backdrop.setLook("menuBackdrop");
    // It spans the whole canvas, so it must not catch pointer input itself.
    backdrop.setRaycastTarget(false);
    auto& title = kit::label(canvas, "Title", "BRUMKEL", {0, 210}, {800, 100}, 72);
    title.setColor({1, 0.82f, 0.25f, 1});

    parts.menu = &scene.create("MenuManager").addComponent<game::MenuManager>();
    parts.texts = &scene.create("MenuLang").addComponent<game::MenuLang>();
    parts.panels = &scene.create("AnimateMenuUi").addComponent<game::AnimateMenuUi>();

    engine::GameObject& music = scene.create("menuStrack");
    music.addComponent<engine::Music>().setClip("menuStrack");
    parts.menu->menuStrack = &music;

    auto& fps = scene.create("FPSControl").addComponent<game::FPSControl>();
    auto& fpsText = kit::element<engine::Text>(canvas, "fpsText", {0, 1}, {75, -68}, {100, 24});
    fpsText.setFontSize(16);
    fpsText.setColor({0.7f, 0.7f, 0.75f, 1});
    fps.fpsText = &fpsText;
}

// MenuParts is a local that ends with this call, so components may keep the pointers in it but not
// its own address. The online panels go before the services, which fill the shells recorded there.
void build(engine::Scene& scene) {
    MenuParts parts;
    buildBackdrop(scene, parts);
    buildMainButtons(parts);
    buildLevelPanels(parts);
    buildDialogs(parts);
    buildOnlinePanels(parts);
    buildOnlineServices(parts);
}

}  // namespace scenes::menu
