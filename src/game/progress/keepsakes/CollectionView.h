#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The album of cards; a tap enlarges one and the next puts it back. No screen of the game builds it.
class CollectionView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void enlarge(Node& card);
    void putBack(Node& card);

    Handle<Node> enlarged_;
};

}  // namespace tansyfold
