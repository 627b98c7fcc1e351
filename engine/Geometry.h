#pragma once

namespace engine {

/// A point or an offset in layout units; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Vec2, Vec2) = default;
    double length() const;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
    Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
    double right() const { return x + width; }
    double top() const { return y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    Rect intersection(const Rect& other) const;
    bool meets(const Rect& other) const { return !intersection(other).empty(); }
    /// The smallest box around both; an empty one counts for nothing.
    Rect united(const Rect& other) const;
    double area() const { return empty() ? 0 : width * height; }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// This map after moving by the offset.
    Transform shifted(Vec2 offset) const;
    /// A map that flattens everything has no inverse; its result lies outside every box.
    Vec2 applyInverse(Vec2 p) const;
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    friend bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace engine
