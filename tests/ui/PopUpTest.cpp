/*
 * Opens panels over one another and checks which of them gets a touch, then tests the hit areas
 * that such touches rely on. The panels have their button in the same place, so a tap there goes
 * to whichever is in front, and the counts tell which one that was.
 */
#include <gtest/gtest.h>

#include "game/shell/UiLayer.h"
#include "game/ui/SUIView.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

constexpr Vec2 kButton{300, 300};

/// A panel that counts the taps on its one button.
class Panel : public SUIView {
public:
    int taps = 0;

private:
    void onRun() override {
        addGrayLayer();
        setUINode(&add<Node>());
        // The opening animation has to end at this scale and not at 1.
        ui().setScale(0.8f);
        addButton(addProp(*this, "button", kButton), [this] { ++taps; });
    }
};

TEST(PopUp, TheNewestTakesEveryTouchUntilItStartsToClose) {
    BlankStage player;
    Panel& below = UiLayer::getInstance().open<Panel>();
    const Handle<Panel> above = UiLayer::getInstance().open<Panel>();
    EXPECT_EQ(above->ui().scale().x, 0);
    // The button hangs on the panel and not on ui(), so it can be hit while ui() still has scale
    // 0.
    player.tap(kButton);
    player.wait(0.5);
    EXPECT_EQ(above->ui().scale().x, 0.8f);
    EXPECT_EQ(above->taps, 1);
    EXPECT_EQ(below.taps, 0);

    bool thereForItsCallback = false;
    above->close([&] { thereForItsCallback = above && above->parent(); });
    // The closing panel is still there, since its callback has not run, but it already lets the
    // touch through to the one below.
    player.tap(kButton);
    EXPECT_EQ(below.taps, 1);
    EXPECT_FALSE(thereForItsCallback);
    player.wait(0.5);
    EXPECT_TRUE(thereForItsCallback);
    EXPECT_FALSE(above);
}

TEST(PopUp, NoNumberOfThemOutranksWhatIsDrawnAbove) {
    BlankStage player;
    // If the priority moved on for good with every panel opened, 200 of them could carry the next
    // one past the two dialogs below.
    for (int i = 0; i < 200; ++i) UiLayer::getInstance().open<SUIView>().remove();
    Panel& popUp = UiLayer::getInstance().open<Panel>();
    for (const int priority : {kAppListPriority, kExitDialogPriority}) {
        Panel& dialog = stage().root().add<Panel>();
        dialog.setTouchPriority(priority);
        player.tap(kButton);
        EXPECT_EQ(dialog.taps, 1);
        dialog.remove();
    }
    EXPECT_EQ(popUp.taps, 0);
}

TEST(PopUp, NoneCanBeUsedUnderTheLoadingCover) {
    BlankStage player;
    Panel& onTheScene = player.put<BaseView>().open<Panel>();
    Panel& onTheLayer = UiLayer::getInstance().open<Panel>();
    // The finger goes down before the scene changes and up after it. Neither this split tap nor
    // the whole one that follows may count.
    player.down(kButton);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kEmpty);
    player.up();
    player.tap(kButton);
    EXPECT_EQ(onTheLayer.taps + onTheScene.taps, 0);
}

TEST(HitTest, WantsANodeThatCanBeSeenAndForgivesByTheSmallScale) {
    BlankStage player{{2420, 1360}};
    Node& group = player.put<Node>();
    Node& prop = addProp(group, "prop", {100, 100});
    // The picture reaches 30 from its centre at 100, so 129 is inside and 131 outside. A margin of
    // 50 extends that to 180, between 170 and 190.
    EXPECT_TRUE(HitTest::getIsClickNode(prop, {129, 100}));
    EXPECT_FALSE(HitTest::getIsClickNode(prop, {131, 100}));
    EXPECT_TRUE(HitTest::getIsClickNodeRect(prop, {170, 100}, 50));
    EXPECT_FALSE(HitTest::getIsClickNodeRect(prop, {190, 100}, 50));
    // Given 100, the circle reaches just short of 50 from the centre, so the value acts as a width
    // and not as a radius.
    EXPECT_TRUE(HitTest::getIsClickNodeCircle(&prop, {149, 100}, 100));
    EXPECT_FALSE(HitTest::getIsClickNodeCircle(&prop, {150, 100}, 100));

    prop.setOpacity(0);
    EXPECT_FALSE(HitTest::getIsClickNode(prop, {100, 100}));
    prop.setOpacity(1);
    EXPECT_TRUE(HitTest::getIsClickNode(prop, {100, 100}));
    group.setOpacity(0);
    EXPECT_TRUE(HitTest::getIsClickNode(prop, {100, 100})) << "the node's own opacity counts";
    group.setVisible(false);
    EXPECT_FALSE(HitTest::getIsClickNode(prop, {100, 100}));
}

}  // namespace
}  // namespace tansyfold
