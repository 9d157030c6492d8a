#pragma once

#include "game/cooking/StepScreen.h"
#include "game/cooking/gestures/Drag.h"

namespace tansyfold {

/// A cooking screen on which food is brought to a board, cut there, and carried on to a plate.
class BoardScreen : public StepScreen {
protected:
    /// How far a slice falls on to its pile.
    static constexpr float kSliceFall = 50;

    /// Loads the scene file, with nothing on the plates "pan".
    void loadBoard(const std::string& file, std::string board = "zhenban");

    /// Waits until `item` has been put down on the board, where it drops in as `lands`.
    void awaitOnBoard(std::string item, std::string lands, Next next);
    /// Waits until `item` reaches the board, which opens a panel. See `openPanel` for the rest.
    template <class Panel, class... Args>
    void awaitPanel(std::string item, Next next, Args... args) {
        await<Drag>({.item = std::move(item),
                     .target = board_,
                     .spend = Drag::Spend::kItemAndShadow,
                     .next = [=, this] { openPanel<Panel>(next, args...); }});
    }

    /// Waits until what was cut has been put down on its plate. Unless told otherwise, the hand shows the way
    /// to where it `lands`.
    void awaitPlating(Drag::Options drag);
    /// The same for the onion that has come from its panel, carried at that scale.
    void awaitOnionPlating(float scale, Next next);

private:
    std::string board_;
};

}  // namespace tansyfold
