#pragma once

#include "game/farm/care/CareReward.h"
#include "game/ui/DropView.h"

namespace tansyfold {

/// A care game in which a tool is dragged over nuisances until none is left. Only winning closes it.
class ToolGameView : public DropView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// How a tool works.
    struct Tool {
        const char* name;
        /// Where it acts, from the finger, in shares of its size.
        Vec2 tip;
        const char* particle;
        Vec2 particleAt;
        float particleTurn = 0;
        const char* loopSound = nullptr;
    };

    /// `nuisances` names the group whose children are to be cleared; an opaque one still counts.
    ToolGameView(CareReward reward, const char* sceneFile, const Tool& tool, const char* nuisances)
        : reward_(std::move(reward)), sceneFile_(sceneFile), tool_(tool), nuisances_(nuisances) {}

    void onRun() override;

private:
    /// Takes away a nuisance that the tool has reached. It must lower its opacity at once.
    virtual void clear(Sprite& nuisance) = 0;

    CareReward reward_;
    const char* sceneFile_;
    Tool tool_;
    const char* nuisances_;
};

}  // namespace tansyfold
