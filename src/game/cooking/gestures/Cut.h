#pragma once

#include "game/cooking/gestures/CarryGesture.h"
#include "game/cooking/gestures/DotPath.h"

namespace tansyfold {

/// A knife is drawn along lines of dots, one line after the other. A line that is left half cut starts again.
class Cut : public CarryGesture {
public:
    struct Options {
        std::string tool = "dao";
        /// Either the group whose children are the lines, or the one line there is.
        std::string lines;
        std::string line;
        Carry carry = kKnife;
        Hint hint = Hint::kHandBelow;
        /// Which lines, by tag, are cut with the knife turned a quarter to the left.
        std::function<bool(int tag)> turned;
        std::string sound = "qie.mp3";
        /// What a finished line, of this tag, does to the food.
        std::function<void(int tag)> onCut;
        /// The knife vanishes from the hand after the last line.
        bool vanishes = false;
        /// A knife that is still in the hand from an earlier step cuts on.
        bool takesOver = false;
        /// The step itself shows and removes the one line, whose dots stay lit when the knife is put down.
        bool keepsDots = false;
        float popSeconds = DotPath::kPopSeconds;
        Pass pass = Pass::kOnLift;
        Next next;
    };

    Cut(StepView& view, Options options);

    bool takeOver() override { return options_.takesOver && adoptHeldItem(); }

protected:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    Vec2 tipAt(Vec2 finger) const override;

private:
    /// The line to cut now. Null when all are cut.
    Node* currentLine() const;
    void offerLine();
    void finishLine(Node& line);

    Options options_;
    int linesCut_ = 0;
};

}  // namespace tansyfold
