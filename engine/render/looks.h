#pragma once
// Looks: named sets of coloured shapes (rectangles, ellipses, lines, polygons) that stand in for
// sprite images. Scene data defines them; sprite renderers and UI images draw them by name.
// Shape coordinates are in the look's own units: world units under a sprite renderer, with
// (0, 0) at the object's position and y upward.
//
//   Looks::define("Thin", {Shape::rect({0, 0}, {0.6f, 1.6f}, {0.3f, 0.8f, 0.3f, 1}),
//                          Shape::circle({0, 1.0f}, 0.3f, {0.9f, 0.8f, 0.6f, 1})});

#include "engine/core/math.h"
#include "engine/render/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShapeKind { Rect, Ellipse, Line, Polygon };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Color color;
    Vec2 center;           // rect, ellipse
    Vec2 size{1, 1};       // rect, ellipse: full width and height
    float rotation = 0;    // rect, ellipse: degrees, counter-clockwise
    Vec2 from, to;         // line
    float width = 0.05f;   // line thickness
    std::vector<Vec2> points;  // polygon: convex, or star-shaped around its first point

    static Shape rect(Vec2 center, Vec2 size, Color color, float rotation = 0);
    static Shape ellipse(Vec2 center, Vec2 size, Color color, float rotation = 0);
    static Shape circle(Vec2 center, float radius, Color color);
    static Shape line(Vec2 from, Vec2 to, float width, Color color);
    static Shape polygon(std::vector<Vec2> points, Color color);

    // The filled outline in look units, ready to draw as a fan.
    std::vector<Vec2> outline() const;
};

struct Look {
    struct Part {
        std::vector<Vec2> outline;
        Color color;
    };
    std::string name;
    std::vector<Part> parts;  // drawn in order
    Bounds bounds;            // of every part, in look units
};

class Looks {
public:
    // Defines (or replaces) a look.
    static void define(std::string name, const std::vector<Shape>& shapes);
    static std::shared_ptr<const Look> find(std::string_view name);
    static bool has(std::string_view name) { return find(name) != nullptr; }
    static void clear();
    // Grows with every change, so holders of a look know to look it up again.
    static uint64_t generation();
};

}  // namespace engine
