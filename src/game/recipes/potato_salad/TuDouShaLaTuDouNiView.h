#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the boiled potatoes are mashed.
class TuDouShaLaTuDouNiView : public StepPanel {
public:
    /// `onMashed` is called as the panel starts to close: the moment to put the mash in the salad bowl.
    explicit TuDouShaLaTuDouNiView(std::function<void()> onMashed) : onMashed_(std::move(onMashed)) {}

protected:
    void onRun() override;

private:
    std::function<void()> onMashed_;
};

}  // namespace tansyfold
