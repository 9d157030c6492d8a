#pragma once

#include "game/cooking/StepScreen.h"
#include "game/cooking/gestures/Carry.h"

namespace tansyfold {

/// Hamburger, second screen: minced pork is seasoned and mixed in a bowl, and patted into two patties.
class HanBao2View : public StepScreen {
public:
    enum : GAME_STEP {
        kMincePork = 220,
        kAskForPepper = 221,
        kShakePepper = 222,
        kAskForNutmeg = 223,
        kShakeNutmeg = 224,
        kAskToMix = 225,
        kMix = 226,
        kAskForEgg = 227,
        kCrackEgg = 228,
        kAskForOnion = 229,
        kTipInOnion = 230,
        kAskForCrumbs = 231,
        kTipInCrumbs = 232,
        kAskForMilk = 233,
        kPourMilk = 234,
        kAskToMixAgain = 235,
        kMixAgain = 236,
        kBringHands = 237,
        /// Each lump is followed by four pats of two steps each: the tap, and the toss to the other hand.
        kTakeFirstLump = 238,
        kPutPattyAside = 247,
        kTakeSecondLump = 248,
        kEnd = 257,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void askFor(const std::string& food, Next next, Carry carry = {}, std::string empties = "");
    void askToMix(Next next);
    void crackEgg();
    void mix(const std::string& result, Next next);

    /// Waits for a lump to be carried to the left hand. Taking it shrinks the mix from `before` to `after`.
    void awaitLump(float before, float after);
    /// One of the eight steps that follow a lump, counted from 0.
    void pat(int stepsDone);
    void putPattyAside();
};

}  // namespace tansyfold
