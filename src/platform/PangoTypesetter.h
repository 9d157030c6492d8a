#pragma once

#include <memory>

#include "engine/ports/Typesetter.h"

namespace tansyfold {

/// Sets text with Pango and paints it with Cairo: bold Quicksand, then Noto Sans and WenQuanYi Micro Hei.
/// In right-to-left text, left and right alignment change places.
class PangoTypesetter final : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    TextMetrics measure(std::string_view text, const TextStyle& style) override;
    std::function<Image()> painter(std::string_view text, const TextStyle& style,
                                   float pixelsPerUnit) override;

private:
    struct Fonts;
    struct Painting;
    /// Loaded with the first text, which the first picture need not wait for.
    Fonts& fonts();

    std::unique_ptr<Fonts> fonts_;
};

}  // namespace tansyfold
