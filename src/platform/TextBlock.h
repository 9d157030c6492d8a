#pragma once

#include <pango/pangocairo.h>
#include <vector>

#include "engine/ports/Typesetter.h"
#include "platform/Owned.h"

namespace tansyfold {

/// One text broken into lines and fitted to its style's area.
class TextBlock {
public:
    /// Every text is shaped at this one size and then scaled, so that each font is loaded only once.
    static constexpr float kEm = 64;

    TextBlock(PangoContext& context, std::string_view text, const TextStyle& style);

    const TextMetrics& metrics() const { return metrics_; }
    /// Adds the outlines of the glyphs to the path, in design units from the block's top left.
    void trace(cairo_t& pen) const;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Vec2 start;
    };

    /// Breaks the lines for a font size, and tells whether they fit the area.
    bool arrange(float fontSize, PangoWrapMode wrap);
    void shrinkToFit();

    TextStyle style_;
    Owned<PangoLayout, g_object_unref> layout_;
    /// From one baseline to the next, in ems.
    float pitch_ = 0;
    std::vector<Line> lines_;
    /// What the lines cover with their outline. Like their starts, it is in design units with y down.
    Rect extent_;
    TextMetrics metrics_;
};

}  // namespace tansyfold
