/*
 * Plays the potato salad recipe: a call finds out which view is open or which step it is at, and
 * answers with a gesture on the nodes there. The mashing and mixing views are told by their type
 * and return before the step is read. The others share one switch, and since C++ allows no two
 * cases with the same value, the steps of board, pot, bowl and egg must all differ.
 */
#include "engine/nodes/ProgressBar.h"
#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "game/recipes/potato_salad/TuDouShaLa2View.h"
#include "game/recipes/potato_salad/TuDouShaLa3View.h"
#include "game/recipes/potato_salad/TuDouShaLaJiDanView.h"
#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"
#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

// The point of the mixer that is steered onto the bowl while mashing.
constexpr Vec2 kBeaters{0.48f, 0.72f};
constexpr Vec2 kSpoonBowl{0.2f, 0.15f};

void mash(Cook& cook) {
    // Bound as a reference, so the condition below sees the bar as it fills; the bar has to stay
    // in the view until then.
    const auto& bar = cook.view().ui<ProgressBar>("jindutiao/bar");
    cook.pickUp("jiaobanji");
    const Vec2 bowl = cook.at("kuang");
    // Stops about a third of the way: 32 percent goes on, 33 ends it. This splits the mashing in
    // two, so that a snap can be taken under way.
    cook.steer(bowl, kBeaters, [&] { return bar.percent() >= 33; });
    cook.snap("_mashing");
    // This time the sign to stop is the mixer leaving the hand, not a figure on the bar.
    cook.steer(bowl, kBeaters, [&] { return !cook.inHand(); });
    cook.snap("_mashed");
    cook.putDown();
}

}  // namespace

void playPotatoSaladStep(Cook& cook) {
    using Board = TuDouShaLa1View;
    using Pot = TuDouShaLa2View;
    using Bowl = TuDouShaLa3View;
    using Egg = TuDouShaLaJiDanView;

    if (cook.view().as<TuDouShaLaTuDouNiView>()) return mash(cook);
    if (cook.view().as<TuDouShaLaJiaoBanView>()) return cook.mix();

    switch (cook.step()) {
    case Board::kPeelFirst:
    case Board::kPeelSecond:
        return cook.carry("qie/cailiao/tudou", "qie/zhenban");
    case Board::kSlicePotatoes:
        return cook.cut("qie/tudou/jindu/*", Cook::kBladeMiddle);
    case Board::kPlatePotatoes:
        return cook.carry("qie/tudou/pian/*", "qie/panzi1");
    case Board::kFetchCucumber:
        return cook.carry("qie/cailiao/huanggua", "qie/zhenban");
    case Board::kSliceCucumber:
        return cook.cut("qie/huanggua/jindu/*", Cook::kBladeMiddle);
    case Board::kPlateCucumber:
        return cook.carry("qie/huanggua/pian/*", "qie/panzi2");
    case Board::kPeelCarrot:
        return cook.carry("qie/cailiao/huluobo", "qie/zhenban");
    case Board::kTopCarrot:
        return cook.cut("qie/huluobo/zheng/jindu", Cook::kBladeMiddle);
    // The carrot is turned twice, and both turns trace the same path.
    case Board::kTurnCarrot:
    case Board::kTurnStrips:
        return cook.trace("qie/huluobo/xuanzhuan");
    case Board::kCutStrips:
        return cook.cut("qie/huluobo/tiao/jindu/*", Cook::kBladeMiddle);
    case Board::kCutCubes:
        return cook.cut("qie/huluobo/kuai/jindu/*", Cook::kBladeMiddle);

    case Pot::kSwitchOn:
    case Pot::kSwitchOff:
        return cook.press("luzao/luzao");
    case Pot::kAskForPotatoes:
        return cook.carry("cailiao/tudou", "guo/guo");
    case Pot::kAskForEggs:
        return cook.carry("cailiao/jidan", "guo/guo");
    case Pot::kLadlePotatoes:
        // Potatoes and eggs come out of the same pot, each with a ladle and a target of their own.
        return scoop(cook, "laoshao_tudou", "guo/guo", "zhushu/tudou", kSlottedLadleBowl);
    case Pot::kLadleEggs:
        return scoop(cook, "laoshao_jidan", "guo/guo", "zhushu/jidan", kSlottedLadleBowl);
    case Pot::kAskForCarrot:
        return cook.carry("cailiao/huluobo", "guo/guo");

    case Bowl::kAskForPotatoes:
        return cook.carry("cailiao/tudou", "shalawan");
    case Bowl::kAskForEgg:
        return cook.press("cailiao/jidan");
    case Egg::kShell:
        return cook.rubOff("pi/*");
    case Egg::kDice:
        return cook.cut("jindu/*");
    case Bowl::kAskForCucumber:
        return cook.carry("cailiao/huanggua", "shalawan");
    case Bowl::kAskForCarrot:
        return cook.carry("cailiao/huluobo", "shalawan");
    case Bowl::kAskForMustard:
        return cook.carry("cailiao/jiemo", "shalawan");
    case Bowl::kAskForDressing:
        return cook.carry("cailiao/shalajiang", "shalawan");
    case Bowl::kAskForMixer:
        return cook.carry("jiaobanji", "shalawan");
    case Bowl::kServe:
        return scoop(cook, "shaozi", "shalawan", "chengpin", kSpoonBowl);
    }
}

}  // namespace tansyfold
