/*
 * Turns a cut-out drawing into the text of a complete SVG file, and paints such text into a bitmap
 * of a chosen width. The two steps meet only in that text, so what is painted is what the file
 * holds. Errors from librsvg leave as a Mistake.
 */
#include "art/Export.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "source/SourceError.h"

namespace tansyfold {
namespace {

// Takes over the error: the message is copied before the memory that holds it is freed.
[[noreturn]] void fail(GError* error) {
    const std::string what = error->message;
    g_error_free(error);
    throw Mistake("bad SVG: " + what);
}

}  // namespace

std::string toSvgFile(const Drawing& drawing) {
    // The box becomes the page and the viewBox, and nothing here could measure one.
    if (!drawing.box) throw Mistake(drawing.path + " needs a box to stand on its own");
    const SvgBox& box = *drawing.box;
    // Outlines are measured in em, and a browser's default font is larger than the one they were drawn with.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" font-size="12">{4}</svg>)"
        "\n",
        box.x, box.y, box.width, box.height, drawing.svg);
}

Bitmap paintSvgFile(std::string_view svg, int width) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) fail(error);
    double pageWidth = 0, pageHeight = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &pageWidth, &pageHeight)) {
        throw Mistake("the SVG file has no width and height");
    }
    // The height follows the page's proportions: a page of 24 by 16 drawn 300 wide becomes 300 *
    // 16 / 24 = 200 high.
    Bitmap bitmap({0, 0, width, static_cast<int>(std::lround(width * pageHeight / pageWidth))});
    const RsvgRectangle page{0, 0, static_cast<double>(bitmap.box().width),
                             static_cast<double>(bitmap.box().height)};
    if (!rsvg_handle_render_document(handle.get(), bitmap.pen().get(), &page, &error)) fail(error);
    return bitmap;
}

}  // namespace tansyfold
