/*
 * Holds a picture on a cairo surface together with the box it covers in a larger drawing. Cropping
 * and halving paint into a new `Bitmap` and leave this one as it was. The box goes along, so the
 * place of a piece is never lost, and `toPng` writes it into the file. Pixels are read straight
 * from the surface's memory, with premultiplied alpha, after a flush.
 */
#include "art/Bitmap.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "source/SourceError.h"

namespace tansyfold {
namespace {

constexpr int kLargestSide = 4096;  // as much as the game decodes

// Cairo stores colours multiplied by their alpha, PNG wants them plain. Alpha 128 with a stored 64
// gives (64 * 255 + 64) / 128 = 128; adding half the alpha rounds to the nearest. Alpha 0 is left
// out, as it would divide by zero.
void unpremultiply(std::span<const uint32_t> pixels, png_byte* out) {
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        // From the highest colour byte down, which is the red, green, blue order of PNG; alpha
        // follows.
        for (const int shift : {16, 8, 0}) {
            const uint32_t value = (pixel >> shift) & 0xff;
            *out++ = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
}

}  // namespace

Bitmap::Bitmap(PixelBox box) : box_(box), surface_(nullptr, cairo_surface_destroy) {
    // Refused before any memory is taken for the surface.
    if (std::max(box.width, box.height) > kLargestSide) throw Mistake("the picture is too large");
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height));
}

std::span<const uint32_t> Bitmap::row(int y) const {
    // The stride is in bytes and may be more than four times the width, so rows are found by it.
    // The span points into the surface and lasts no longer than the bitmap.
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    const unsigned char* bytes = cairo_image_surface_get_data(surface()) + y * stride;
    return {reinterpret_cast<const uint32_t*>(bytes), static_cast<size_t>(box_.width)};
}

std::optional<PixelBox> Bitmap::ink() const {
    // Cairo may still hold back drawing; the flush brings it into the memory read below.
    cairo_surface_flush(surface());
    // With premultiplied colours a fully clear pixel is zero as a whole, so the faintest trace
    // counts as ink.
    const auto isInk = [](uint32_t pixel) { return pixel != 0; };
    // Start inside out, so that the first row with ink sets all four.
    int left = box_.width, right = 0, top = box_.height, bottom = 0;
    for (int y = 0; y < box_.height; ++y) {
        const auto pixels = row(y);
        const auto first = std::ranges::find_if(pixels, isInk);
        if (first == pixels.end()) continue;
        const auto last = std::find_if(pixels.rbegin(), pixels.rend(), isInk);
        left = std::min(left, static_cast<int>(first - pixels.begin()));
        // One past the last ink: in a row of 10 with its last ink at index 6, this is 7.
        right = std::max(right, static_cast<int>(pixels.rend() - last));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A row with ink sets it to at least 1, so 0 means that there was none.
    if (bottom == 0) return std::nullopt;
    // Back in the coordinates of the larger drawing: ink from 3 up to 7 in a box at 100 gives 103
    // and a width of 4.
    return PixelBox{box_.x + left, box_.y + top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(PixelBox box) const {
    Bitmap part(box);
    const Pen pen = part.pen();
    // Both boxes are in the same coordinates. From a box at 10, a crop at 14 shifts the source by
    // -4, so its column 4 lands at 0. What the source does not cover stays clear.
    cairo_set_source_surface(pen.get(), surface(), box_.x - box.x, box_.y - box.y);
    cairo_paint(pen.get());
    return part;
}

Bitmap Bitmap::halved() const {
    // Whole numbers: a width of 101 becomes 50, and the odd last column falls away.
    Bitmap half({box_.x / 2, box_.y / 2, box_.width / 2, box_.height / 2});
    const Pen pen = half.pen();
    cairo_scale(pen.get(), 0.5, 0.5);
    cairo_set_source_surface(pen.get(), surface(), 0, 0);
    // At exactly half the size, each new pixel samples the corner where four old ones meet and so
    // becomes their average. The filter belongs to the source, so it is set after it.
    cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(pen.get());
    return half;
}

std::string Bitmap::toPng(std::string_view half) const {
    cairo_surface_flush(surface());
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    // libpng hands its output to `append`, which finds `bytes` through the io pointer. Nothing
    // needs flushing.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, box_.width, box_.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Keeps the place of the box in the file.
    png_set_oFFs(png, info, box_.x, box_.y, PNG_OFFSET_PIXEL);
    // Flat colours pack well enough with the settings that are quickest both ways.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    // The small first letter marks the chunk as optional, so readers that do not know it skip it.
    // It stands between the header and the pixels.
    if (!half.empty()) {
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("haLF"),
                        reinterpret_cast<png_const_bytep>(half.data()), half.size());
    }

    // One row of four bytes a pixel, used again for every row.
    std::vector<png_byte> line(static_cast<size_t>(box_.width) * 4);
    for (int y = 0; y < box_.height; ++y) {
        unpremultiply(row(y), line.data());
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace tansyfold
