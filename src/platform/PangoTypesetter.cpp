/*
 * Measures and paints text in two stages. Laying out and tracing the outlines needs the shared
 * fonts and happens at once; filling them is left to the returned function, which holds all it
 * needs in a `Painting` and may run on another thread. Measuring and painting lay the text out
 * alike, so their sizes agree.
 */
#include "platform/PangoTypesetter.h"

#include <pango/pangocairo.h>
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/Owned.h"
#include "platform/TextBlock.h"

namespace tansyfold {
namespace {

constexpr const char* kFamilies =
    "Quicksand, Noto Sans, Noto Sans Arabic, Noto Sans Thai, WenQuanYi Micro Hei";
constexpr float kLongestSide = 4096;

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255., color.g / 255., color.b / 255., color.a / 255.);
}

// Cairo holds a pixel as one native word, 0xAARRGGBB.
void reorderChannels(Image& image) {
    // The word 0x80402010 becomes red 0x40, green 0x20, blue 0x10 and alpha 0x80. The colours stay
    // multiplied by alpha, as Cairo stores them.
    for (Color& pixel : image.pixels()) {
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        pixel = Color::rgb(word);
        pixel.a = static_cast<std::uint8_t>(word >> 24);
    }
}

}  // namespace

struct PangoTypesetter::Fonts {
    Owned<PangoContext, g_object_unref> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};

    Fonts() {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), kFamilies);
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
        // An absolute size is in Pango units, not points, so the screen's resolution has no say in
        // it.
        pango_font_description_set_absolute_size(font.get(), TextBlock::kEm * PANGO_SCALE);
        pango_context_set_font_description(context.get(), font.get());
        // Neither the user's locale nor hinting may change where a line breaks.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
    }
};

/// A text whose outlines are traced, ready to be filled on any thread.
struct PangoTypesetter::Painting {
    Painting(Image image, const TextStyle& style) : image(std::move(image)), style(style) {}

    Image paint() {
        if (style.outlineWidth > 0) {
            setSource(pen.get(), style.outlineColor);
            cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
            // A stroke is centred on its path, so half of it falls inside the letters: a width of
            // 3 needs a stroke of 6. The path is preserved for the fill that follows.
            cairo_set_line_width(pen.get(), 2 * style.outlineWidth);
            cairo_stroke_preserve(pen.get());
        }
        setSource(pen.get(), style.color);
        cairo_fill(pen.get());
        // Finishing completes any drawing still pending, and Cairo must let go of the pixels
        // before they are changed and moved away.
        cairo_surface_finish(surface.get());
        pen.reset();
        surface.reset();
        reorderChannels(image);
        // The image is moved out, so a painting gives its picture once.
        return std::move(image);
    }

    // Declared before the surface that draws into its pixels, and so destroyed after it.
    Image image;
    TextStyle style;
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;
};

PangoTypesetter::PangoTypesetter() = default;

PangoTypesetter::~PangoTypesetter() = default;

PangoTypesetter::Fonts& PangoTypesetter::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    return *fonts_;
}

TextMetrics PangoTypesetter::measure(std::string_view text, const TextStyle& style) {
    return TextBlock(*fonts().context, text, style).metrics();
}

std::function<Image()> PangoTypesetter::painter(std::string_view text, const TextStyle& style,
                                                float pixelsPerUnit) {
    const TextBlock block(*fonts().context, text, style);
    const Size size = block.metrics().size;
    if (size.width <= 0 || size.height <= 0 || pixelsPerUnit <= 0) return [] { return Image(); };

    // Text of 1000 by 100 units at 8 pixels a unit would be 8000 wide, so the scale drops to 4.096
    // and the image is 4096 by 410. The limit is applied again after rounding up, since a float
    // product slightly over 4096 would give 4097.
    const Size pixels = size * std::min(pixelsPerUnit, kLongestSide / std::max(size.width, size.height));
    const auto whole = [](float length) {
        return static_cast<int>(std::min(std::ceil(length), kLongestSide));
    };
    // Shared, because a `std::function` must be copyable and a painting is not. The surface keeps
    // the address of the pixels, so the image has to be in its final place first.
    auto painting = std::make_shared<Painting>(Image(whole(pixels.width), whole(pixels.height)), style);
    Image& image = painting->image;
    painting->surface.reset(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels().data()), CAIRO_FORMAT_ARGB32, image.width(),
        image.height(), image.width() * 4));
    painting->pen.reset(cairo_create(painting->surface.get()));
    cairo_scale(painting->pen.get(), image.width() / size.width, image.height() / size.height);
    // The outlines come from fonts that are Pango's, and of this thread; the pen keeps them.
    block.trace(*painting->pen);
    return [painting] { return painting->paint(); };
}

}  // namespace tansyfold
