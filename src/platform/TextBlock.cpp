/*
 * Breaks a text into lines with Pango and later adds their outlines to a cairo path. The
 * constructor puts the cleaned text into the layout, then arranges it, once or at shrinking sizes
 * until it fits. Each arrangement replaces the lines, extent and font size of the one before, and
 * trace draws the last. The lines point into the layout, so a change to its text, width or
 * attributes calls for a new arrangement before tracing.
 */
#include "platform/TextBlock.h"

#include <algorithm>

namespace tansyfold {
namespace {

// The fonts' own line heights differ by almost a factor of two, so lines are spaced here, in ems.
constexpr float kPitch = 1.25f;
constexpr float kPitchWithStackedMarks = 1.5f;
/// How far the baseline lies below the middle of its line: half the height of a capital.
constexpr float kBaselineDrop = 0.35f;
constexpr int kShrinkSteps = 16;

template <class Visit>
void forEachCharacter(const char* text, Visit visit) {
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        visit(g_unichar_get_script(g_utf8_get_char(at)), static_cast<guint>(at - text));
    }
}

float pitchFor(const char* text) {
    float pitch = kPitch;
    // One Arabic or Thai character widens the pitch of the whole block: at size 40, from 50 to 60.
    forEachCharacter(text, [&](GUnicodeScript script, guint) {
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI)
            pitch = kPitchWithStackedMarks;
    });
    return pitch;
}

// Unicode lets a line break between any two Korean syllables, but readers expect breaks at the spaces.
void keepKoreanWordsWhole(PangoLayout& layout) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    forEachCharacter(pango_layout_get_text(&layout), [&](GUnicodeScript script, guint index) {
        if (script != G_UNICODE_SCRIPT_HANGUL) return;
        // UTF-8 writes Hangul in three bytes, and Pango counts attribute ranges in bytes.
        constexpr guint kSyllableBytes = 3;
        PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
        unbroken->start_index = index;
        unbroken->end_index = index + kSyllableBytes;
        // The list takes ownership of the attribute and joins it with an equal neighbour:
        // syllables at bytes 0 and 3 become one range from 0 to 6. A space is not Hangul, so it
        // ends the range.
        pango_attr_list_change(attributes.get(), unbroken);
    });
    pango_layout_set_attributes(&layout, attributes.get());
}

PangoAlignment toPango(TextAlign align) {
    if (align == TextAlign::kCenter) return PANGO_ALIGN_CENTER;
    return align == TextAlign::kLeft ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

Rect unite(Rect a, Rect b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

}  // namespace

TextBlock::TextBlock(PangoContext& context, std::string_view text, const TextStyle& style)
    : style_(style), layout_(pango_layout_new(&context)) {
    // An empty view may hold a null pointer, which GLib refuses.
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    pango_layout_set_alignment(layout_.get(), toPango(style.align));
    pitch_ = pitchFor(valid.get());

    if (style.area.width > 0 && style.area.height > 0) {
        shrinkToFit();
    } else {
        metrics_.fits = arrange(style.fontSize, PANGO_WRAP_WORD_CHAR);
    }
    metrics_.size = {style.area.width > 0 ? style.area.width : extent_.width,
                     style.area.height > 0 ? style.area.height : extent_.height};
    metrics_.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout_.get());
}

void TextBlock::shrinkToFit() {
    keepKoreanWordsWhole(*layout_);
    // The sizes fall from the full one to half of it: 32, 31, 30 and so on to 16. A word wider
    // than the area is not split here, so it fails the width check and the next size is tried.
    for (int step = 0; step <= kShrinkSteps; ++step) {
        if (arrange(style_.fontSize * mix(1.f, 0.5f, static_cast<float>(step) / kShrinkSteps),
                    PANGO_WRAP_WORD))
            return;
    }
    // Nothing fitted, so the smallest size stays and words may now break anywhere, Korean ones
    // too.
    pango_layout_set_attributes(layout_.get(), nullptr);
    arrange(metrics_.fontSize, PANGO_WRAP_WORD_CHAR);
    metrics_.fits = false;
}

bool TextBlock::arrange(float fontSize, PangoWrapMode wrap) {
    metrics_.fontSize = fontSize = std::max(fontSize, 1.f);
    // Design units per Pango unit. At size 32 this is 1/2048, so a room of 300 becomes a layout
    // width of 614400.
    const float unit = fontSize / kEm / PANGO_SCALE;
    const float outline = style_.outlineWidth;
    const bool wraps = style_.area.width > 0;
    const float room = std::max(style_.area.width - 2 * outline, 1.f);
    pango_layout_set_wrap(layout_.get(), wrap);
    pango_layout_set_width(layout_.get(), wraps ? static_cast<int>(room / unit) : -1);

    lines_.clear();
    extent_ = {};
    float widest = 0;
    const float pitch = pitch_ * fontSize;
    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout_.get()));
    do {
        PangoRectangle place, ink;
        PangoLayoutLine* glyphs = pango_layout_iter_get_line_readonly(cursor.get());
        // This rectangle is measured from the layout's corner and so includes the alignment; the
        // ink is measured from the line's own start on the baseline.
        pango_layout_iter_get_line_extents(cursor.get(), nullptr, &place);
        pango_layout_line_get_extents(glyphs, &ink, nullptr);

        const float top = pitch * static_cast<float>(lines_.size());
        // At size 40 with a pitch of 1.25, the second line has its top at 50 and its baseline at
        // 50 + 25 + 14 = 89.
        const Vec2 start{place.x * unit + outline, top + pitch / 2 + kBaselineDrop * fontSize};
        lines_.push_back({glyphs, start});
        widest = std::max(widest, place.width * unit);
        extent_ = unite(extent_, {start.x - outline, top, place.width * unit + 2 * outline, pitch});
        extent_ = unite(extent_, {start.x + ink.x * unit - outline, start.y + ink.y * unit - outline,
                                  ink.width * unit + 2 * outline, ink.height * unit + 2 * outline});
    } while (pango_layout_iter_next_line(cursor.get()));

    constexpr float kRounding = 0.01f;
    return (!wraps || widest <= room + kRounding) &&
           (style_.area.height <= 0 || extent_.height <= style_.area.height + kRounding);
}

void TextBlock::trace(cairo_t& pen) const {
    const float scale = metrics_.fontSize / kEm;
    // A text too long for its area keeps its beginning.
    const Vec2 shift{style_.area.width > 0 ? 0 : -extent_.x,
                     std::max(metrics_.size.height - extent_.height, 0.f) / 2 - extent_.y};
    for (const Line& line : lines_) {
        // The restore drops this line's shift and scale but keeps the path, so the next line
        // starts from the caller's units.
        cairo_save(&pen);
        cairo_translate(&pen, line.start.x + shift.x, line.start.y + shift.y);
        cairo_scale(&pen, scale, scale);
        cairo_move_to(&pen, 0, 0);
        pango_cairo_layout_line_path(&pen, line.glyphs);
        cairo_restore(&pen);
    }
}

}  // namespace tansyfold
