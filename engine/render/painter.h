#pragma once
// Draws filled shapes and lines of text on an SDL renderer (the window's, or a software
// renderer for screenshots), in logical view pixels. Keeps the text textures it made, and
// pictures that callers ask it to keep.

#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <cstdint>
#include <functional>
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
    // Moves the shapes and text drawn afterwards by this many pixels.
    void setTranslation(Vec2 by) { translation_ = by; }
    Vec2 translation() const { return translation_; }

    // A picture kept in a texture of its own, width x height pixels, and copied as it is (not
    // blended) with its top left corner at `topLeft`. `paint` paints it, over `background`, the
    // first time and whenever `version` differs from the one it was painted for: what it draws
    // at topLeft + p lands at p in the picture. False, with nothing drawn, when the picture
    // cannot be kept (the renderer draws into no textures, or it is too large).
    bool drawPicture(uintptr_t id, uint64_t version, int width, int height, Color background, Vec2 topLeft,
                     const std::function<void()>& paint);
    long picturesPainted() const { return picturesPainted_; }

    // One line of text, already in display order.
    Vec2 measureLine(const std::string& line, int pixelSize);
    int lineHeight(int pixelSize);
    void drawLine(const std::string& line, int pixelSize, Vec2 topLeft, Color color);

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0;
        bool painted = false;
    };
    const CachedText* textTexture(const std::string& line, int pixelSize);
    void dropTextCache();
    Picture* keptPicture(uintptr_t id, int width, int height);
    void dropPictures();

    SDL_Renderer* renderer_;
    std::optional<Rect> clip_;
    Vec2 translation_;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<uintptr_t, Picture> pictures_;
    long picturesPainted_ = 0;
};

}  // namespace engine
