#include "engine/render/painter.h"

#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace engine {
namespace {

constexpr size_t kMaxCachedTexts = 512;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(math::clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f)); }
SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() { dropTextCache(); }

void Painter::clear(Color color) {
    SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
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
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size());
    for (Vec2 p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve((outline.size() - 2) * 3);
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
    fillRect({r.x, r.y + width, width, r.h - 2 * width}, color);
    fillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color);
}

void Painter::setClip(std::optional<Rect> clip) {
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

Vec2 Painter::measureLine(const std::string& line, int pixelSize) {
    TTF_Font* font = Fonts::get(pixelSize);
    if (!font || line.empty()) return {0, static_cast<float>(font ? TTF_FontHeight(font) : 0)};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(h)};
}

int Painter::lineHeight(int pixelSize) {
    TTF_Font* font = Fonts::get(pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

const Painter::CachedText* Painter::textTexture(const std::string& line, int pixelSize) {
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
    if (texts_.size() >= kMaxCachedTexts) dropTextCache();
    return &texts_.emplace(std::move(key), entry).first->second;
}

void Painter::drawLine(const std::string& line, int pixelSize, Vec2 topLeft, Color color) {
    if (line.empty()) return;
    SDL_Color c = sdlColor(color);
    if (c.a == 0) return;
    const CachedText* text = textTexture(line, pixelSize);
    if (!text) return;
    SDL_SetTextureColorMod(text->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->texture, c.a);
    SDL_FRect dst{std::round(topLeft.x), std::round(topLeft.y), static_cast<float>(text->w),
                  static_cast<float>(text->h)};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &dst);
}

void Painter::dropTextCache() {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    texts_.clear();
}

}  // namespace engine
