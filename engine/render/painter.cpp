/*
 * Fills outlines, text and kept pictures through SDL, adding the current translation to their
 * positions. fillRect() and outlineRect() end in fillFan(), which chooses between a rectangle fill
 * and a fan of triangles. Text lines and pictures sit in two texture caches, each emptied as a
 * whole when full. drawPicture() sends the same drawing calls into a texture by swapping render
 * target, clip and translation, then puts them back. The textures belong to the SDL renderer, so a
 * painter must be destroyed before its renderer.
 */
#include "engine/render/painter.h"

#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr size_t kMaxCachedTexts = 512;
constexpr size_t kMaxPictures = 8;
constexpr int kMaxPictureSide = 8192;

// Non-finite values count as 0, because clamping and rounding a NaN gives no usable number. The
// rest is clamped and rounded: 0.5 becomes 127.5 and then 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(math::clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// The rectangle a four-cornered outline covers when its sides run along the axes.
std::optional<SDL_FRect> axisRect(const std::vector<Vec2>& o) {
    if (o.size() != 4) return std::nullopt;
    // The corners are taken in order around the shape, with the first side either horizontal or
    // vertical. The comparison is exact, so a rectangle turned even slightly goes to the triangle
    // fan.
    const bool across = o[0].y == o[1].y && o[1].x == o[2].x && o[2].y == o[3].y && o[3].x == o[0].x;
    const bool down = o[0].x == o[1].x && o[1].y == o[2].y && o[2].x == o[3].x && o[3].y == o[0].y;
    if (!across && !down) return std::nullopt;
    // Corners 0 and 2 are opposite, so min and max give the same rectangle for either winding and
    // any starting corner.
    const float x0 = std::min(o[0].x, o[2].x), x1 = std::max(o[0].x, o[2].x);
    const float y0 = std::min(o[0].y, o[2].y), y1 = std::max(o[0].y, o[2].y);
    // Infinite corners can pass the equality tests above; the fan path then drops the shape.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return std::nullopt;
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    dropTextCache();
    dropPictures();
}

void Painter::clear(Color color) {
    SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // SDL_RenderClear ignores the clip rectangle and would wipe views already drawn beside this
    // one, so a clipped clear overwrites just the clip's area. Blending is switched back on
    // because translucent fills rely on it. The translation is not applied, as clips are in
    // untranslated pixels.
    if (clip_) {
        SDL_FRect r{clip_->x, clip_->y, clip_->w, clip_->h};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderClear(renderer_);
    }
}

void Painter::fillFan(const std::vector<Vec2>& outline, Color color) {
    if (outline.size() < 3) return;
    SDL_Color c = sdlColor(color);
    if (c.a == 0) return;
    // Upright rectangles (panels, buttons, most scenery) take the renderer's rectangle fill,
    // which a software renderer does many times faster than two triangles.
    if (std::optional<SDL_FRect> rect = axisRect(outline)) {
        rect->x += translation_.x;
        rect->y += translation_.y;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &*rect);
        return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size());
    for (Vec2 p : outline) {
        // One non-finite point drops the whole shape rather than sending SDL a broken triangle.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        vertices.push_back({{p.x + translation_.x, p.y + translation_.y}, c, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve((outline.size() - 2) * 3);
    // Every triangle shares point 0, so n points give n - 2 triangles: five points give (0, 1, 2),
    // (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::fillRect(const Rect& rect, Color color) {
    fillFan({{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}},
            color);
}

void Painter::outlineRect(const Rect& r, Color color, float width) {
    if (width <= 0) return;
    fillRect({r.x, r.y, r.w, width}, color);
    fillRect({r.x, r.y + r.h - width, r.w, width}, color);
    // The side bars stop short of the top and bottom bars, so a translucent colour is not blended
    // twice at the corners. For a 100 x 40 rectangle with width 2, they are 36 high.
    fillRect({r.x, r.y + width, width, r.h - 2 * width}, color);
    fillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color);
}

void Painter::setClip(std::optional<Rect> clip) {
    // Remembered here as well as in SDL, because clear() fills this rectangle and drawPicture()
    // restores it.
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL clips in whole pixels: the position is rounded down and the size up, so x 10.5 and w
    // 20.2 become 10 and 21.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

Vec2 Painter::measureLine(const std::string& line, int pixelSize) {
    TTF_Font* font = Fonts::get(pixelSize);
    // An empty line has no width but keeps the font's height; without a font both are 0.
    if (!font || line.empty()) return {0, static_cast<float>(font ? TTF_FontHeight(font) : 0)};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(h)};
}

int Painter::lineHeight(int pixelSize) {
    TTF_Font* font = Fonts::get(pixelSize);
    // Without a font the pixel size stands in, so stacked lines still advance.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const Painter::CachedText* Painter::textTexture(const std::string& line, int pixelSize) {
    // The separator keeps size and text apart: size 1 with "2a" and size 12 with "a" get different
    // keys. The returned pointer stays valid until the text cache is next dropped, so use it
    // before asking for another line.
    std::string key = std::to_string(pixelSize);
    key.push_back('\x1f');
    key += line;
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    TTF_Font* font = Fonts::get(pixelSize);
    if (!font) return nullptr;
    // Rendered white once; colour and alpha are applied per draw.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    CachedText entry{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Emptied before the new entry goes in, so the entry returned below survives.
    if (texts_.size() >= kMaxCachedTexts) dropTextCache();
    return &texts_.emplace(std::move(key), entry).first->second;
}

void Painter::drawLine(const std::string& line, int pixelSize, Vec2 topLeft, Color color) {
    if (line.empty()) return;
    SDL_Color c = sdlColor(color);
    if (c.a == 0) return;
    const CachedText* text = textTexture(line, pixelSize);
    if (!text) return;
    // Colour and alpha stay set on the shared texture, so they are set before each copy; otherwise
    // the line would appear in the colour of its last use.
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    // Whole pixels keep the glyphs sharp, since the texture is copied at its own size.
    SDL_FRect dst{std::round(topLeft.x + translation_.x), std::round(topLeft.y + translation_.y), static_cast<float>(text->w),
                  static_cast<float>(text->h)};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
}

Painter::Picture* Painter::keptPicture(uintptr_t id, int width, int height) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return nullptr;
    // A reported limit of 0 means the renderer names none, and kMaxPictureSide alone applies.
    const int maxW = info.max_texture_width > 0 ? std::min(info.max_texture_width, kMaxPictureSide) : kMaxPictureSide;
    const int maxH = info.max_texture_height > 0 ? std::min(info.max_texture_height, kMaxPictureSide) : kMaxPictureSide;
    if (width <= 0 || height <= 0 || width > maxW || height > maxH) return nullptr;
    auto it = pictures_.find(id);
    // Only an exact size match is reused. A resized picture is destroyed and made anew with
    // painted false, so drawPicture() paints it even if the version is unchanged.
    if (it != pictures_.end() && it->second.w == width && it->second.h == height) return &it->second;
    if (it != pictures_.end()) {
        SDL_DestroyTexture(it->second.texture);
        pictures_.erase(it);
    }
    if (pictures_.size() >= kMaxPictures) dropPictures();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return &pictures_.emplace(id, Picture{texture, width, height}).first->second;
}

bool Painter::drawPicture(uintptr_t id, uint64_t version, int width, int height, Color background, Vec2 topLeft,
                          const std::function<void()>& paint) {
    Picture* picture = keptPicture(id, width, height);
    if (!picture) return false;
    const Vec2 at{std::round(topLeft.x), std::round(topLeft.y)};
    if (!picture->painted || picture->version != version) {
        SDL_Texture* before = SDL_GetRenderTarget(renderer_);
        if (SDL_SetRenderTarget(renderer_, picture->texture) != 0) return false;
        // The clip is lifted after the target switch and set again after the switch back, so each
        // call acts on the target it is meant for.
        const std::optional<Rect> clip = clip_;
        const Vec2 translation = translation_;
        setClip(std::nullopt);
        // Moves the picture's corner to (0, 0): with topLeft.x at 10.4, at.x is 10 and a shape at
        // x 12 lands at x 2.
        translation_ = {-at.x, -at.y};
        SDL_Color c = sdlColor(background);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
        paint();
        SDL_SetRenderTarget(renderer_, before);
        translation_ = translation;
        setClip(clip);
        picture->version = version;
        picture->painted = true;
        ++picturesPainted_;
    }
    // The caller's translation is applied here, at the copy, and not in the painted content, so
    // moving the picture needs no repaint.
    SDL_FRect dst{at.x + translation_.x, at.y + translation_.y, static_cast<float>(width),
                  static_cast<float>(height)};
    SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
    return true;
}

void Painter::dropPictures() {
    for (auto& [id, picture] : pictures_) SDL_DestroyTexture(picture.texture);
    pictures_.clear();
}

void Painter::dropTextCache() {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    texts_.clear();
}

}  // namespace engine
