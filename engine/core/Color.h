/*
 * Holds colour arithmetic in float and a compact byte form, with conversions between them. Float
 * operations leave values unclamped so HDR survives, while anything that becomes a byte is limited
 * to 0..255 first. Conversions to Vector4 are explicit, those between the two colour types
 * implicit.
 */
#pragma once
// Colours: Color is float RGBA (0..1, may exceed 1 for HDR), Color32 is 8-bit RGBA.
// They convert into each other implicitly; float -> byte clamps and rounds.
// Color == is approximate (components closer than 1e-5, like Vector4); Color32 == is exact.
#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

#include <cstdint>
#include <stdexcept>

namespace Engine {

// Default construction gives transparent black, whereas the three-component constructor gives an
// opaque colour.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // ---- constants
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // In bytes this is 255, 235, 4: a slightly warm yellow rather than pure 1, 1, 0.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // ---- properties
    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB <-> linear; alpha is unchanged.
    Color linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
    Color gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

    float& operator[](int index)
    {
        switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color index");
        }
    }
    // The cast shares the switch above. It only reads, and returns a copy, so a const colour is
    // never modified.
    float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    // ---- operators
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well, so dimming a colour this way also makes it more transparent.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    // ---- static helpers
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value each in [0, 1] (hue 0 and 1 are both red).
    static void RGBToHSV(Color rgb, float& h, float& s, float& v)
    {
        const float maxC = rgb.maxColorComponent();
        const float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
        const float delta = maxC - minC;
        v = maxC;
        // Black has no saturation; the test avoids dividing by zero.
        s = maxC > 0.0f ? delta / maxC : 0.0f;
        // Greys have no hue, and the divisions below need a positive delta.
        if (delta <= 0.0f) {
            h = 0.0f;
            return;
        }
        // Hue in sixths of the circle: red sits at 0, green at 2, blue at 4, and the other two
        // channels shift it by up to one either way. For (1, 0, 0.5) it is -0.5, which wraps to a
        // hue of about 0.917.
        float sixths;
        if (maxC == rgb.r) {
            sixths = (rgb.g - rgb.b) / delta;
        } else if (maxC == rgb.g) {
            sixths = 2.0f + (rgb.b - rgb.r) / delta;
        } else {
            sixths = 4.0f + (rgb.r - rgb.g) / delta;
        }
        h = Mathf::Repeat(sixths / 6.0f, 1.0f);
        // Keeps the result below 1 if rounding in the wrap lands on 1 itself.
        if (h >= 1.0f) {
            h = 0.0f;
        }
    }
    // Opaque colour from HSV; hdr = false clamps the result to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true)
    {
        const float sixths = Mathf::Repeat(h, 1.0f) * 6.0f;
        // The remainder folds a rounded-up 6 back to sector 0, where f is then 0.
        const int sector = static_cast<int>(sixths) % 6;
        const float f = sixths - static_cast<float>(static_cast<int>(sixths));
        // p is the lowest channel, q falls across the sector and t rises. For h = 0.25, s = 1, v =
        // 1: sixths is 1.5, sector 1, f 0.5, p 0 and q 0.5, giving (0.5, 1, 0).
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        Color c;
        switch (sector) {
        case 0: c = {v, t, p, 1}; break;
        case 1: c = {q, v, p, 1}; break;
        case 2: c = {p, v, t, 1}; break;
        case 3: c = {p, q, v, 1}; break;
        case 4: c = {t, p, v, 1}; break;
        default: c = {v, p, q, 1}; break;
        }
        if (!hdr) {
            c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
        }
        return c;
    }

private:
    static float ToLinear(float c)
    {
        // The sRGB curve has a straight part near zero. Negative inputs take it too, so Pow never
        // sees a negative base here.
        return c <= 0.04045f ? c / 12.92f : Mathf::Pow((c + 0.055f) / 1.055f, 2.4f);
    }
    static float ToGamma(float c)
    {
        // Inverse of ToLinear, with the threshold expressed in linear light.
        return c <= 0.0031308f ? c * 12.92f : 1.055f * Mathf::Pow(c, 1.0f / 2.4f) - 0.055f;
    }
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each component clamped to [0, 1], scaled to 255 and rounded to nearest.
    constexpr Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // Dividing by 255 maps 255 to exactly 1, and rounding on the way back restores the same byte.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

    // Interpolated in float, then rounded; t clamped.
    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // t is not limited, but Mix clamps each channel, so overshooting saturates instead of wrapping
    // round.
    static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t)
    {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }

private:
    static constexpr std::uint8_t ToByte(float f)
    {
        // Round half up on the non-negative range; NaN becomes 0.
        const float scaled = Mathf::Clamp01(f) * 255.0f + 0.5f;
        // Casting an out-of-range float to a byte is undefined, hence the clamp first. 0.5 becomes
        // 127.5 + 0.5 = 128.
        return scaled >= 0.5f ? static_cast<std::uint8_t>(scaled) : 0;
    }
    static constexpr std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t)
    {
        // The subtraction is done in int, so a falling channel works: 20 to 10 at t = 0.25 gives
        // 17.5 + 0.5, stored as 18.
        const float v = from + (to - from) * t + 0.5f;
        // Below zero and NaN both fail the comparison and give 0; 200 to 250 at t = 2 reaches
        // 300.5 and is held at 255.
        return v >= 0.5f ? static_cast<std::uint8_t>(Mathf::Min(v, 255.0f)) : 0;
    }
};

} // namespace Engine
