#pragma once

#include <cstdint>

namespace tansyfold {

/// Red, green, blue and alpha, a byte each, in the order that images store them.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// The opaque colour written as 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }

    /// The same colour with red, green and blue multiplied by its alpha, as drawing wants it.
    constexpr Color premultiplied() const {
        const auto scaled = [this](int c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace tansyfold
