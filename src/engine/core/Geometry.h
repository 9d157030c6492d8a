#pragma once

namespace tansyfold {

/// A point or an offset. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    float length() const;
};

/// The vector of length 1 that points `degrees` anticlockwise from the x axis.
Vec2 direction(float degrees);

/// The value a share `t` of the way from `from` to `to`; exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size s, float k) { return {s.width * k, s.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
};

/// An upright rectangle, given by its corner of least x and y. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(Rect r) const {
        return x <= r.right() && r.x <= right() && y <= r.top() && r.y <= top();
    }
    /// What both rectangles cover; of no size when they are apart.
    Rect intersection(Rect other) const;

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// An affine map of the plane, held as the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(Rect rect) const;
    /// The way back. A map that flattens the plane has none, and sends every point far away instead.
    Transform inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.origin)};
    }
};

}  // namespace tansyfold
