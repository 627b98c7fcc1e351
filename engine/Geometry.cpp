/*
 * Computes overlaps and unions of boxes, and applies, inverts and chains affine maps.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    // Clamping makes boxes that lie apart give an empty result: spans 0 to 10 and 20 to 30 give a
    // width of max(0, 10 - 20) = 0.
    return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(top(), other.top()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Rect Transform::bounds(const Rect& rect) const {
    // The centre maps to the centre of the result, and each side sums the absolute reach of both
    // edges. A quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 wide and 4 high.
    const Vec2 centre = apply(rect.centre());
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::shifted(Vec2 offset) const {
    // Moving the input first changes only where the origin lands.
    const Vec2 origin = apply(offset);
    return {a, b, c, d, origin.x, origin.y};
}

Vec2 Transform::applyInverse(Vec2 p) const {
    const double determinant = a * d - b * c;
    if (determinant == 0) return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    const Vec2 q = p - Vec2{tx, ty};
    return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace engine
