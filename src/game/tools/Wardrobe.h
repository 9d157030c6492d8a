#pragma once

#include <string>
#include <vector>

#include "game/progress/state/DressUp.h"

namespace tansyfold {

/// One picture of a part of the dress-up figure.
struct OutfitLayer {
    enum class Shown {
        kAlways,
        kWhenWorn,
        kForListed,
    };

    /// The path below the UI node.
    std::string node;
    /// The picture is this, the number chosen, and the part's ending.
    std::string prefix;
    Shown shown = Shown::kAlways;
    std::vector<int> listed;

    bool isShownFor(int choice) const;
};

/// How one part of the dress-up figure is drawn, and what it cannot be worn with.
struct OutfitPart {
    ZhuangBan slot;
    /// The main layer first.
    std::vector<OutfitLayer> layers;
    bool bigEffect = false;
    /// While this part is worn, these come off and those go on.
    std::vector<ZhuangBan> takesOff;
    std::vector<ZhuangBan> putsOn;
    std::string ending = ".png";
};

/// The part that fills this slot; null for a slot that the figure does not draw.
const OutfitPart* findOutfitPart(ZhuangBan slot);
/// The make-up figure wears the same hair as the dressed one, drawn larger.
const OutfitPart& makeUpHair();

}  // namespace tansyfold
