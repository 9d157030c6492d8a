#pragma once

#include "game/cooking/peeling/PeelView.h"

namespace tansyfold {

/// The panel in which a potato is peeled in three strokes.
class TuDouPiView : public PeelView {
public:
    enum : GAME_STEP { kOfferPeeler = 370, kStrokeDone = 371, kCountStroke = 372 };

    /// `onPeeled` is called as the panel starts to close: the moment to put the potato on the board.
    explicit TuDouPiView(std::function<void()> onPeeled) : PeelView(kPotato, std::move(onPeeled)) {}

private:
    static constexpr Vegetable kPotato{
        .scene = "qx_csb/CF_tudoupi.csb",
        .clips = "qx_csb/CF_tudoupi_animate.csb",
        .clipPrefix = "tudou_",
        .strokes = 3,
        .percentPerStroke = 33.3f,
        .barLeads = false,
        .offerPeeler = kOfferPeeler,
        .strokeDone = kStrokeDone,
        .countStroke = kCountStroke,
    };
};

}  // namespace tansyfold
