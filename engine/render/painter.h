#pragma once
// Draws filled shapes and lines of text on an SDL renderer (the window's, or a software
// renderer for screenshots), in logical view pixels. Keeps the text textures it made.

#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);  // not owned
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }

    void clear(Color color);
    // A convex outline (or any outline that is star-shaped around its first point).
    void fillFan(const std::vector<Vec2>& outline, Color color);
    void fillRect(const Rect& rect, Color color);
    void outlineRect(const Rect& rect, Color color, float width);
    // Everything drawn afterwards stays inside the rectangle (nothing: the whole view).
    void setClip(std::optional<Rect> clip);
    const std::optional<Rect>& clip() const { return clip_; }

    // One line of text, already in display order.
    Vec2 measureLine(const std::string& line, int pixelSize);
    int lineHeight(int pixelSize);
    void drawLine(const std::string& line, int pixelSize, Vec2 topLeft, Color color);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    const CachedText* textTexture(const std::string& line, int pixelSize);
    void dropTextCache();

    SDL_Renderer* renderer_;
    std::optional<Rect> clip_;
    std::unordered_map<std::string, CachedText> texts_;
};

}  // namespace engine
