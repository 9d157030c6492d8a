#pragma once

#include <string>

#include "game/progress/food/Food.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// A stall of seeds or animals for one plot. It offers what the chef's level allows and locks the rest.
///
/// The children of the scene file's groups are tagged with the crop or animal they stand for.
class PickerView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// `goods` names the group of what can be tapped.
    PickerView(std::string sceneFile, std::string goods, Node& ground)
        : sceneFile_(std::move(sceneFile)),
          goods_(std::move(goods)),
          ground_(ground),
          plotId_(ground.tag()) {}

    void onRun() override;
    int plotId() const { return plotId_; }

private:
    virtual int priceOf(int kind) const = 0;
    virtual Ingredient yieldOf(int kind) const = 0;
    /// Fills the plot with what has just been paid for.
    virtual void deliver(int kind) = 0;

    void addXinXi();
    bool isUnlocked(const Node& item) const;

    std::string sceneFile_;
    std::string goods_;
    Handle<Node> ground_;
    int plotId_;
};

}  // namespace tansyfold
