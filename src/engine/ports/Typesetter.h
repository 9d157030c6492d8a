#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace tansyfold {

enum class TextAlign { kLeft, kCenter, kRight };

/// How a text looks. Lengths are in design units.
struct TextStyle {
    float fontSize = 28;
    Color color = Color::rgb(0x5b3a29);
    Color outlineColor = kWhite;
    float outlineWidth = 0;
    TextAlign align = TextAlign::kCenter;
    /// With a width the text wraps. With a height too, it is centred in that height and shrinks, down to
    /// half its size, until it fits without breaking a word.
    Size area;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// What setting a text gives.
struct TextMetrics {
    /// The area where the style gives one, else the extent of the text with its outline.
    Size size;
    /// The size after shrinking.
    float fontSize = 0;
    bool fits = true;
    int missingGlyphs = 0;
};

/// Shapes, wraps and paints UTF-8 text in any script. Bytes that are not UTF-8 are replaced.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual TextMetrics measure(std::string_view text, const TextStyle& style) = 0;
    /// Premultiplied pixels covering the measured size, at fewer than `pixelsPerUnit` if they would be huge.
    Image paint(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
        return painter(text, style, pixelsPerUnit)();
    }
    /// The same in two steps. This one sets the text. The painter that it gives does the slow part, and may
    /// be called on any thread, once.
    virtual std::function<Image()> painter(std::string_view text, const TextStyle& style,
                                           float pixelsPerUnit) = 0;
};

}  // namespace tansyfold
