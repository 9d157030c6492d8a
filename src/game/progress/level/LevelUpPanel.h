#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// What the two panels that greet a new level share: the cheers, and the one button back to the restaurant.
class LevelUpPanel : public SUIView {
protected:
    void loadCelebration(const std::string& file, const Layout& layout);
};

}  // namespace tansyfold
