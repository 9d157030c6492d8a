/*
 * Claims every touch, even one that no gesture takes, and ignores a second finish while already
 * closing.
 */
#include "game/cooking/StepPanel.h"

namespace tansyfold {

bool StepPanel::onTouchBegan(const Touch& touch) {
    StepView::onTouchBegan(touch);
    return true;
}

void StepPanel::loadPanel(const std::string& file) {
    addGrayLayer();
    loadUI(file);
}

void StepPanel::finish() {
    if (isClosing()) return;
    close(onClosed_);
}

}  // namespace tansyfold
