#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace art::scenes {

constexpr float pi = 3.14159265F;

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point, a direction or a linear colour. A single number stands for all three components.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto all) : Vec3(all, all, all) {}
    constexpr Vec3(Number auto a, Number auto b, Number auto c) : x(float(a)), y(float(b)), z(float(c)) {}

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

constexpr Vec3 up{0, 1, 0};
constexpr Vec3 towardsEye{0, 0, -1};

// clang-format off
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr void operator+=(Vec3& a, Vec3 b) { a = a + b; }
constexpr void operator*=(Vec3& a, Vec3 b) { a = a * b; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 lower(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 higher(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
constexpr Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float blend(float a, float b, float t) { return a + (b - a) * t; }
constexpr float saturate(float x) { return std::min(1.0F, std::max(0.0F, x)); }
constexpr float square(float x) { return x * x; }
constexpr float luma(Vec3 colour) { return dot(colour, {0.3, 0.55, 0.15}); }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 unit(Vec3 a) { return a * (1 / (length(a) + 1e-20F)); }
inline Vec3 reflect(Vec3 direction, Vec3 normal) { return direction - normal * (2 * dot(direction, normal)); }
// clang-format on

/// Rises smoothly from 0 at `from` to 1 at `to`; either may be the larger.
constexpr float ramp(float from, float to, float x) {
    const float t = saturate((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// The level direction at an angle from +x towards +z.
inline Vec3 around(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Linear light from a display value, by a polynomial close to the sRGB curve.
constexpr Vec3 toLinear(Vec3 display) {
    return display * (display * (display * 0.3053F + 0.6822F) + 0.0125F);
}

/// The linear colour of 0xRRGGBB.
constexpr Vec3 rgb(unsigned hex) {
    return toLinear(Vec3(hex >> 16, (hex >> 8) & 255, hex & 255) / 255);
}

} // namespace art::scenes
