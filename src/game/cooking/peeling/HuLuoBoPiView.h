#pragma once

#include "game/cooking/peeling/PeelView.h"

namespace tansyfold {

/// The panel in which a carrot is peeled in five strokes.
class HuLuoBoPiView : public PeelView {
public:
    enum : GAME_STEP { kOfferPeeler = 373, kStrokeDone = 374, kCountStroke = 375 };

    /// `onPeeled` is called as the panel starts to close: the moment to put the carrot on the board.
    explicit HuLuoBoPiView(std::function<void()> onPeeled) : PeelView(kCarrot, std::move(onPeeled)) {}

private:
    static constexpr Vegetable kCarrot{
        .scene = "qx_csb/CF_huluobopi.csb",
        .clips = "qx_csb/CF_huluobopi_animate.csb",
        .clipPrefix = "huluobo_",
        .strokes = 5,
        .percentPerStroke = 20,
        .barLeads = true,
        .offerPeeler = kOfferPeeler,
        .strokeDone = kStrokeDone,
        .countStroke = kCountStroke,
    };
};

}  // namespace tansyfold
