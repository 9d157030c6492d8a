/*
 * Renders a drawing's SVG content at a fixed number of pixels to the unit. A drawing with a box is
 * rendered into just that box. One without is measured on a large canvas, rendered with room to
 * spare, and then cropped to the pixels that were really drawn. Content is wrapped in an <svg>
 * element and parsed afresh for each of these steps.
 */
#include "art/Painter.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "source/SourceError.h"

namespace tansyfold {
namespace {

/// How far from its origin a picture without a box may reach.
constexpr double kReach = 2000;
/// Room for blurs and mitres, which measuring does not see.
constexpr double kSlack = 32;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    const std::string what = error->message;
    g_error_free(error);
    throw Mistake("bad SVG: " + what);
}

// The view is both the size and the viewBox, so one unit of content is one unit of the page before
// the viewport scales it.
SvgHandle load(const std::string& content, const SvgBox& view) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
                    view.x, view.y, view.width, view.height, content);
    GError* error = nullptr;
    SvgHandle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) fail(error);
    return handle;
}

/// A box of whole units that surely holds the drawing.
SvgBox roomFor(const std::string& content) {
    const SvgHandle handle = load(content, {-kReach, -kReach, 2 * kReach, 2 * kReach});
    const RsvgRectangle viewport{0, 0, 2 * kReach, 2 * kReach};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error))
        fail(error);
    // The canvas starts at -kReach, so measured positions are shifted by that much. Ink from -10
    // to 10 is measured at 1990 with width 20, which gives a box at 1990 - 2000 - 32 = -42 with
    // width 84.
    return {std::floor(ink.x - kReach - kSlack), std::floor(ink.y - kReach - kSlack),
            std::min(ink.width + 2 * kSlack, 2 * kReach), std::min(ink.height + 2 * kSlack, 2 * kReach)};
}

Bitmap render(const std::string& content, SvgBox box) {
    // Whole units keep the bitmap, the viewport and the viewBox at the same proportions: a width
    // of 10.2 becomes 11 units and 22 pixels.
    box.width = std::ceil(box.width);
    box.height = std::ceil(box.height);
    const auto pixels = [](double units) { return static_cast<int>(std::lround(units * kPixelsPerUnit)); };
    Bitmap bitmap({pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height)});
    const RsvgRectangle viewport{0, 0, box.width * kPixelsPerUnit, box.height * kPixelsPerUnit};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(load(content, box).get(), bitmap.pen().get(), &viewport, &error))
        fail(error);
    return bitmap;
}

/// Grows a box to whole units and one more, so that filtering never meets a hard edge.
PixelBox withMargin(const PixelBox& ink) {
    // The pixel is taken as a double, so that the division keeps its fraction and floor also
    // rounds negative positions outwards. Ink from 5 to 15 gives 2.5 and 7.5, then units 1 and 9,
    // so a left edge of 2 and a width of 16 pixels.
    const auto before = [](double pixel) { return static_cast<int>(std::floor(pixel / kPixelsPerUnit)) - 1; };
    const auto after = [](double pixel) { return static_cast<int>(std::ceil(pixel / kPixelsPerUnit)) + 1; };
    const int left = before(ink.x) * kPixelsPerUnit;
    const int top = before(ink.y) * kPixelsPerUnit;
    return {left, top, after(ink.x + ink.width) * kPixelsPerUnit - left,
            after(ink.y + ink.height) * kPixelsPerUnit - top};
}

}  // namespace

Bitmap paint(const Drawing& drawing) {
    Bitmap bitmap = render(drawing.svg, drawing.box ? *drawing.box : roomFor(drawing.svg));
    // Without a box even a blank picture goes on to the check for ink, since there would be
    // nothing to trim it to.
    if (drawing.box && drawing.blank) return bitmap;
    const std::optional<PixelBox> ink = bitmap.ink();
    if (!ink) throw Mistake(drawing.path + " is empty (if that is meant, give it a box and blank=\"true\")");
    // The move is needed because a conditional expression would otherwise copy, and a Bitmap owns
    // its surface through a unique_ptr.
    return drawing.box ? std::move(bitmap) : bitmap.cropped(withMargin(*ink));
}

}  // namespace tansyfold
