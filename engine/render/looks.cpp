/*
 * Turns shape descriptions into filled outlines and keeps them as named looks in one registry
 * shared by the whole program. define() runs every shape through outline() once, gathers the
 * bounds and stores the finished look, so later users read ready points. Both define() and clear()
 * raise the generation, which tells holders to call find() again.
 */
#include "engine/render/looks.h"

#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kEllipseSegments = 32;

struct LookRegistry {
    // std::less<> lets find() search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<const Look>, std::less<>> looks;
    uint64_t generation = 1;
};

LookRegistry& registry() {
    static LookRegistry r;
    return r;
}

Vec2 rotate(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

Shape Shape::rect(Vec2 center, Vec2 size, Color color, float rotation) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.center = center, s.size = size, s.color = color, s.rotation = rotation;
    return s;
}

Shape Shape::ellipse(Vec2 center, Vec2 size, Color color, float rotation) {
    Shape s = rect(center, size, color, rotation);
    s.kind = ShapeKind::Ellipse;
    return s;
}

Shape Shape::circle(Vec2 center, float radius, Color color) {
    return ellipse(center, {radius * 2, radius * 2}, color);
}

Shape Shape::line(Vec2 from, Vec2 to, float width, Color color) {
    Shape s;
    s.kind = ShapeKind::Line;
    s.from = from, s.to = to, s.width = width, s.color = color;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> points, Color color) {
    Shape s;
    s.kind = ShapeKind::Polygon;
    s.points = std::move(points), s.color = color;
    return s;
}

std::vector<Vec2> Shape::outline() const {
    std::vector<Vec2> out;
    switch (kind) {
        case ShapeKind::Rect: {
            Vec2 h = size * 0.5f;
            for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
                out.push_back(center + rotate(corner, rotation));
            break;
        }
        case ShapeKind::Ellipse:
            for (int i = 0; i < kEllipseSegments; ++i) {
                // The full size is halved to radii: size {4, 2} gives (2, 0) at i = 0 and (0, 1)
                // at i = 8, before rotation and centre.
                float a = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
                out.push_back(center + rotate({std::cos(a) * size.x * 0.5f, std::sin(a) * size.y * 0.5f}, rotation));
            }
            break;
        case ShapeKind::Line: {
            Vec2 d = to - from;
            float len = d.length();
            // A line without length has no direction to divide by; its outline stays empty, which
            // fillFan() skips.
            if (len == 0) break;
            // Half the width, at right angles to the line: from (0, 0) to (4, 0) with width 2, n
            // is (0, 1) and the corners run (0, 1), (4, 1), (4, -1), (0, -1).
            Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
            out = {from + n, to + n, to - n, from - n};
            break;
        }
        case ShapeKind::Polygon:
            out = points;
            break;
    }
    return out;
}

void Looks::define(std::string name, const std::vector<Shape>& shapes) {
    auto look = std::make_shared<Look>();
    look->name = name;
    bool first = true;
    for (const Shape& shape : shapes) {
        Look::Part part{shape.outline(), shape.color};
        for (Vec2 p : part.outline) {
            // The first point seeds the box, so a look far from the origin is not stretched to
            // include a default position.
            if (first) look->bounds = Bounds::around(p), first = false;
            look->bounds.include(p);
        }
        look->parts.push_back(std::move(part));
    }
    LookRegistry& r = registry();
    // Replacing swaps only the registry's pointer: whoever holds the old look keeps it intact
    // until they look it up again.
    r.looks[std::move(name)] = std::move(look);
    ++r.generation;
}

std::shared_ptr<const Look> Looks::find(std::string_view name) {
    auto& looks = registry().looks;
    auto it = looks.find(name);
    return it == looks.end() ? nullptr : it->second;
}

void Looks::clear() {
    registry().looks.clear();
    ++registry().generation;
}

uint64_t Looks::generation() { return registry().generation; }

}  // namespace engine
