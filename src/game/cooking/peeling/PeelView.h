#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which a vegetable is peeled, one strip with each stroke of the peeler.
class PeelView : public StepPanel {
protected:
    /// What sets one vegetable apart from another.
    struct Vegetable {
        const char* scene;
        /// The animation file, and how the names of its clips begin.
        const char* clips;
        const char* clipPrefix;
        int strokes;
        float percentPerStroke;
        /// The bar grows with the stroke itself, not only after its clip.
        bool barLeads;
        GAME_STEP offerPeeler;
        GAME_STEP strokeDone;
        GAME_STEP countStroke;
    };

    /// `onPeeled` is called as the panel starts to close.
    PeelView(const Vegetable& vegetable, std::function<void()> onPeeled)
        : vegetable_(vegetable), onPeeled_(std::move(onPeeled)) {}

    void onRun() override;
    void decodeStep() override;

private:
    void offerPeeler();
    void takeOffStrip();
    void countStroke();
    void showProgress(int strokes);

    Vegetable vegetable_;
    std::function<void()> onPeeled_;
    int peelNum_ = 0;
};

}  // namespace tansyfold
