/*
 * Lays pictures out in rows on a page and paints them with labels. Pictures are first collected
 * with their names; drawing then makes two passes, one that places the cells and finds how large
 * the page must be, and one that paints each cell at its place. The cells keep the order of the
 * entries, so one index serves both.
 */
#include "art/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "art/Painter.h"

namespace tansyfold {
namespace {

constexpr double kPageWidth = 1600;
constexpr double kGap = 10;
constexpr double kLineHeight = 13;
constexpr double kLetterWidth = 6.2;
constexpr size_t kManyPictures = 24;

struct Cell {
    double x, y, scale;
};

// Up to two pictures may each fill a row: one 3160 pixels wide gets 1580 / 3160 = 0.5. The limits
// 780 and 385 let two or four cells share a row, as 4 * (385 + 10) + 10 = 1590, unless long labels
// widen them.
double fittingScale(const PixelBox& box, size_t pictures) {
    if (pictures <= 2) return std::min(1.0, (kPageWidth - 2 * kGap) / box.width);
    if (pictures <= kManyPictures) return std::min({0.75, 780.0 / box.width, 440.0 / box.height});
    return std::min({0.5, 385.0 / box.width, 230.0 / box.height});
}

void drawCell(cairo_t* pen, const std::string& name, const Bitmap& picture, const Cell& cell) {
    const PixelBox& box = picture.box();
    const double unit = kPixelsPerUnit;
    const std::string size =
        fmt::format("{} {} {} {}", box.x / unit, box.y / unit, box.width / unit, box.height / unit);
    // Drops the shift and scale that the cell before left on the shared pen.
    cairo_identity_matrix(pen);
    cairo_translate(pen, cell.x, cell.y + 2 * kLineHeight);
    cairo_set_source_rgb(pen, 0, 0, 0);
    cairo_move_to(pen, 0, -kLineHeight - 3);
    cairo_show_text(pen, name.c_str());
    cairo_move_to(pen, 0, -3);
    cairo_show_text(pen, size.c_str());

    cairo_scale(pen, cell.scale, cell.scale);
    cairo_rectangle(pen, 0, 0, box.width, box.height);
    cairo_set_source_rgb(pen, 0.66, 0.73, 0.77);
    cairo_fill(pen);
    cairo_set_source_surface(pen, picture.surface(), 0, 0);
    cairo_paint(pen);

    if (box.x > 0 || box.y > 0 || -box.x > box.width || -box.y > box.height) return;
    const double arm = 4 / cell.scale;
    cairo_move_to(pen, -box.x - arm, -box.y);
    cairo_rel_line_to(pen, 2 * arm, 0);
    cairo_move_to(pen, -box.x, -box.y - arm);
    cairo_rel_line_to(pen, 0, 2 * arm);
    cairo_set_source_rgba(pen, 0.8, 0, 0.8, 0.7);
    cairo_set_line_width(pen, 1 / cell.scale);
    cairo_stroke(pen);
}

}  // namespace

void ContactSheet::add(const std::string& name, Bitmap picture) {
    entries_.push_back({name, std::move(picture)});
}

Bitmap ContactSheet::draw(double zoom) const {
    std::vector<Cell> cells;
    double x = kGap, y = kGap, right = kGap, bottom = kGap;
    for (const auto& [name, picture] : entries_) {
        // Pictures already hold two pixels to the unit, so a zoom of 3 gives a scale of 1.5.
        const double scale = zoom > 0 ? zoom / kPixelsPerUnit : fittingScale(picture.box(), entries_.size());
        const double label = kLetterWidth * static_cast<double>(std::max<size_t>(name.size(), 16));
        const double width = std::ceil(std::max(picture.box().width * scale, label)) + kGap;
        if (x + width > kPageWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({x, y, scale});
        x += width;
        right = std::max(right, x);
        // The lowest end of the cells so far, so that a new row clears the tallest picture above
        // it.
        bottom = std::max(bottom, y + std::ceil(picture.box().height * scale) + 2 * kLineHeight + kGap);
    }

    Bitmap page({0, 0, static_cast<int>(right), static_cast<int>(bottom)});
    const Bitmap::Pen pen = page.pen();
    cairo_set_source_rgb(pen.get(), 0.56, 0.64, 0.69);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen.get(), 11);
    for (size_t i = 0; i < cells.size(); ++i)
        drawCell(pen.get(), entries_[i].name, entries_[i].picture, cells[i]);
    return page;
}

}  // namespace tansyfold
