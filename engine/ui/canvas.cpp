#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/render/view.h"

namespace engine {

Canvas::Canvas() { stretch(); }

bool Canvas::isRoot() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

Rect Canvas::screenRect() const {
    if (isRoot()) return {0, 0, View::kWidth, View::kHeight};
    return UiElement::screenRect();
}

}  // namespace engine
