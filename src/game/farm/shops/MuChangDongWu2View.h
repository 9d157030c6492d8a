#pragma once

#include "game/farm/shops/MuChangDongWu1View.h"

namespace tansyfold {

/// The stall of shrimp and fish, which opens on the ranch for an empty pond.
class MuChangDongWu2View : public MuChangDongWu1View {
public:
    MuChangDongWu2View(MuChangView& ranch, Node& pond)
        : MuChangDongWu1View(ranch, pond, "qx_csb/MC_dongwu2.csb") {}
};

}  // namespace tansyfold
