/*
 * Plays the fruit juice recipe, from washing the fruit to cranking the juicer, one step to a call.
 * The steps of the sink, the board, the juicer and the panels for single fruits share one switch,
 * so their values must all differ. The chosen fruit is read afresh on each call and completes the
 * node paths that depend on it. The longer gestures end on what the nodes show, a fading piece or
 * a filled bar, and not after a fixed time.
 */
#include "game/recipes/fruit_juice/Fruit.h"
#include "game/recipes/fruit_juice/GuoZhi1View.h"
#include "game/recipes/fruit_juice/GuoZhi2View.h"
#include "game/recipes/fruit_juice/GuoZhi3View.h"
#include "game/recipes/fruit_juice/panels/GuoZhiCaoMeiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiChongZiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPingGuoView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPuTaoView.h"
#include "recipes/cards/Cards.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

/// Moves the tip over each piece in turn until that starts to fade away.
void workOff(Cook& cook, std::string_view pieces, Vec2 tip) {
    constexpr int kFading = 250;
    // The pieces are gathered once, so these nodes must outlive the loop.
    const Nodes all = cook.view().nodes(pieces);
    for (const Node* piece : all) {
        // Snaps before the middle piece is worked on: the third of five, the fourth of six. With
        // no pieces the loop body never runs, so the index stays in range.
        if (piece == all[all.size() / 2]) cook.snap("_halfway");
        cook.steer(Cook::centreOf(*piece), tip, [&] { return piece->opacity() <= kFading; });
    }
    cook.putDown();
}

void scrubUntilBarIsFull(Cook& cook, std::string_view node) {
    cook.scrub(node, [&] {
        // The bar's horizontal scale is its share, and 1 ends the scrubbing. From 0.6 on each
        // check asks for the snap, the last one too.
        const float share = cook.part("jindu/tiao").scale().x;
        if (share >= 0.6f) cook.snap("_halfway");
        return share >= 1;
    });
}

}  // namespace

void playFruitJuiceStep(Cook& cook) {
    using Sink = GuoZhi1View;
    using Board = GuoZhi2View;
    using Juicer = GuoZhi3View;
    constexpr Vec2 kApplePeelerTip{0.28f, 0.53f};
    const std::string fruit = chosenFruit();

    switch (cook.step()) {
    case Sink::kIntoBasin:
        return cook.carry("panzi/*", "pen");
    case Sink::kTapOn:
        return cook.press("kai");
    case Sink::kWash:
        return scrubUntilBarIsFull(cook, "pen/" + fruit);
    case Sink::kTapOff:
        return cook.press("guan");

    case Board::kOntoBoard:
        return cook.carry("panzi/*", "zhenban");
    case Board::kIntoBowl:
        return cook.carry("zhenban/*", "chengpin");

    case GuoZhiPingGuoView::kPeel:
        cook.pickUp("guapidao");
        return workOff(cook, "pi/*", kApplePeelerTip);
    case GuoZhiPingGuoView::kTurn:
        return cook.trace("xuanzhuan");
    case GuoZhiPingGuoView::kQuarter:
    case GuoZhiChongZiView::kCutUp:
    case GuoZhiCaoMeiView::kCut:
        return cook.cut("jindu/*");
    case GuoZhiChongZiView::kCutRind:
        return cook.cut("jindu_ban");
    case GuoZhiPuTaoView::kSkin:
        // No tool is picked up here: the bare finger has to be down before workOff begins to steer
        // it.
        cook.wait(0.8);
        cook.down(cook.at("putao/putao"));
        return workOff(cook, "putao/pi/*", kCentre);
    case GuoZhiPuTaoView::kHalve:
        return cook.cut("jindu");
    case GuoZhiPuTaoView::kLoosenPip:
        return cook.trace("jindu_he");

    case Juicer::kOpenLid:
        return cook.press("zhazhibei/gaizi");
    case Juicer::kFillJuicer:
        return cook.carry("panzi", "zhazhibei/shuiguo/" + fruit);
    case Juicer::kCrank:
        return scrubUntilBarIsFull(cook, "zhuan");
    }
}

}  // namespace tansyfold
