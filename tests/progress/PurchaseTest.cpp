/*
 * Follows coins on their way in and out: buying a decoration, paying to speed something up,
 * emptying the piggy bank and the flight of the coins to the counter. The purchase tests share a
 * helper that leads the player to an open confirmation, and compare snapshots of the whole save,
 * so an unexpected write fails as surely as a missing one. The speed-up tests work close to the
 * moment at which the panel closes by itself, which makes their waits sensitive to its timing.
 */
#include <gtest/gtest.h>

#include "game/progress/coins/CunQianGuanView.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/decorations/ZhuangXiuView.h"
#include "game/progress/level/DengJiBuZuView.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/progress/purchase/JiaSuView.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/hud/HudButtons.h"
#include "game/shell/hud/ZhuUiView.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

/// Opens the decoration panel and asks for the second carpet, which costs 600. `picture` names the panel's
/// picture in the gallery, for the one test that keeps it.
void askForCarpet(Player& player, const std::string& picture = "") {
    player.enter(CURRENTSCENE::kRestaurant);
    tapAndSettle(player, "zhuangxiu");
    tapAndSettle(player, "tool/#5");
    if (!picture.empty()) player.gallery(picture);
    tapAndSettle(player, "icon/#2/icon");
    // A wrong price ends this helper but not the test that called it, which goes on with its own
    // steps. On success the confirmation is left open for the caller.
    ASSERT_EQ(textOf(player, "jiage"), "600");
}

SavedValues changesSince(const SavedValues& before, const Player& player) {
    SavedValues changes;
    // A key that was not stored before counts as 0: newly stored with 0 it is no change, with 1 it
    // is. Keys that have vanished are not reported, because the walk covers the present save.
    for (const auto& [key, value] : player.allSaved()) {
        if (value != (before.contains(key) ? before.at(key) : 0)) changes[key] = value;
    }
    return changes;
}

TEST(Decorations, APurchaseChangesCoinsItemTaskAndAchievementsInOneFrameAndOnlyOnce) {
    // The balance equals the price, so the purchase must succeed with exactly enough and leave 0.
    Player player{afterTutorial(withTasks({1, 5, 9}, {{"jinbi", 600}}))};
    askForCarpet(player, "progress/decorations");
    player.gallery("progress/buy");
    const Vec2 confirm = Player::centreOf(player.node("queding"));
    player.down(confirm);
    // Taken between press and release, the snapshot makes the release answer for everything that
    // differs.
    const SavedValues before = player.allSaved();
    player.up();

    SavedValues changes = changesSince(before, player);
    // The chosen decoration of each group starts at 1, and storing that for the first time looks
    // like a change from 0. Anything other than 1 stays in the list, so a purchase that also chose
    // the carpet would fail with zhuangxiu_ditan at 2.
    std::erase_if(changes, [](const auto& change) {
        return change.first.starts_with("zhuangxiu_") && change.second == 1;
    });
    EXPECT_EQ(changes, (SavedValues{{"jinbi", 0},
                                    {"zhuangxiu14_open", 1},
                                    {"renwu9_num", 600},
                                    {"chengjiu7_num1", 1},
                                    {"chengjiu8_num1", 600}}));

    player.wait(1.2);
    EXPECT_EQ(player.heard("jinbifei.mp3"), 3);
    EXPECT_FALSE(player.find("icon/#2/suo"));
    // Buying unlocks the carpet but leaves the first one chosen. It takes another tap on the item,
    // now without a confirmation, to choose it.
    EXPECT_TRUE(player.find("xuanzhong/#1"));

    tapAndSettle(player, "icon/#2/icon");
    EXPECT_FALSE(player.sees<GouMaiView>());
    EXPECT_TRUE(player.find("xuanzhong/#2"));
    player.gallery("progress/decoration_chosen");
    tapAndSettle(player, "close");
    EXPECT_FALSE(player.sees<ZhuangXiuView>());
    EXPECT_EQ(player.saved("zhuangxiu_ditan"), 2);
}

TEST(Decorations, TheDrawerLeavesTheHudFreeAtEveryShape) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterTutorial({}, window)};
        player.enter(CURRENTSCENE::kRestaurant);
        tapAndSettle(player, "zhuangxiu");
        const Rect close = player.node("close").worldBox();
        for (const HudButton& button : hudButtons()) {
            const Node& shown = ZhuUiView::get().part(button.name);
            // Parts of the HUD that are hidden while the drawer is open may share the space of its
            // close button.
            EXPECT_FALSE(Player::isShown(shown) && shown.worldBox().intersects(close))
                << button.name << " at " << window.width << "x" << window.height;
        }
    }
}

TEST(Decorations, DecliningOrBeingOneCoinShortChangesNothing) {
    Player player{afterTutorial(withTasks({1, 5, 9}, {{"jinbi", 599}}))};
    askForCarpet(player);
    const SavedValues before = player.allSaved();
    tapAndSettle(player, "close");
    EXPECT_FALSE(player.sees<GouMaiView>());

    tapAndSettle(player, "icon/#2/icon");
    // With 599 coins the confirmation still opens and can be accepted; the shortage shows up as a
    // notice after that.
    tapAndSettle(player, "queding");
    EXPECT_FALSE(player.sees<GouMaiView>());
    EXPECT_EQ(textOf(player, "info"), "No sufficient money");
    player.gallery("progress/no_money");
    tapAndSettle(player, "queding");
    EXPECT_FALSE(player.sees<GouMaiBuGouView>());
    EXPECT_TRUE(player.sees<ZhuangXiuView>());
    EXPECT_EQ(player.allSaved(), before);
}

TEST(SpeedUp, PaysOnceForADoubleTapAndClosesOnceThoughItsTimeRunsOut) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kFarm);
    int paid = 0;
    auto& panel = UiLayer::getInstance().open<JiaSuView>();
    panel.addJiShi(11);
    panel.addJiaGe(50, nullptr, [&paid] { ++paid; });
    // After 9.8 seconds the countdown is about to close the panel, so payment and timeout both try
    // to close it. One closing sound shows that it happened once.
    player.wait(9.8);
    player.gallery("progress/speed_up");
    // The place is kept because the second tap must land there even if the button has begun to
    // move away.
    const Vec2 confirm = Player::centreOf(player.node("queding"));
    player.tap(confirm);
    player.tap(confirm);
    player.wait(kPopSeconds);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(player.saved("jinbi"), 950);
    EXPECT_EQ(player.heard("caidantui.mp3"), 1);
}

TEST(SpeedUp, ChargesNothingWhenItClosesUnderTheFinger) {
    Player player{afterTutorial({{"jinbi", 70}})};
    player.enter(CURRENTSCENE::kFarm);
    auto& panel = UiLayer::getInstance().open<JiaSuView>();
    panel.addJiShi(11);
    panel.addJiaGe(50, nullptr, [] { FAIL(); });
    player.wait(9.8);
    // The press comes at 9.8 seconds and the release at 10.1, when the panel is closing by itself.
    // A press alone must not pay, and the late release must not either.
    player.down(Player::centreOf(player.node("queding")));
    player.wait(0.3);
    player.up();
    player.wait(0.5);
    EXPECT_FALSE(player.sees<JiaSuView>());
    EXPECT_EQ(player.saved("jinbi"), 70);
}

TEST(LevelTooLow, NamesTheLevelAndClosesByEitherButton) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kFarm);
    for (const char* button : {"queding", "close"}) {
        UiLayer::getInstance().open<DengJiBuZuView>().addDengJi(3);
        player.wait(kPopSeconds);
        EXPECT_EQ(textOf(player, "dengji"), "Cook's rank 3 open");
        player.gallery("progress/level_too_low");
        tapAndSettle(player, button);
        EXPECT_FALSE(player.sees<DengJiBuZuView>());
    }
}

TEST(PiggyBank, PaysOutOnlyForAVideoWatchedToItsEnd) {
    Player player{afterTutorial({{"cunqianguan", 370}, {"dengji", 4}}),
                  {.video = HostScript::Video::kClosedEarly}};
    player.enter(CURRENTSCENE::kRestaurant);
    tapAndSettle(player, "cunqianguan");
    tapAndSettle(player, "close");
    EXPECT_FALSE(player.sees<CunQianGuanView>());

    tapAndSettle(player, "cunqianguan");
    player.gallery("progress/piggy_bank");
    tapAndSettle(player, "shipin");
    player.wait(1);
    // A video closed early leaves both the savings and the panel as they were, so the next attempt
    // needs no reopening.
    EXPECT_EQ(player.saved("cunqianguan"), 370);

    player.host().script.video = HostScript::Video::kWatched;
    tapAndSettle(player, "shipin");
    player.wait(1);
    // The 370 saved are added to the 1000 coins of a new game. The bank does not go to 0 but
    // restarts at 600, the base amount for level 4.
    EXPECT_EQ(player.saved("jinbi"), 1370);
    EXPECT_EQ(player.saved("cunqianguan"), 600);
    EXPECT_FALSE(player.sees<CunQianGuanView>());
}

TEST(Coins, FlyFromTheirSourceToTheCounterAndLeaveNothingBehind) {
    Player player{afterTutorial({}, kWideWindow)};
    player.enter(CURRENTSCENE::kRestaurant);
    EffectLayer& effects = EffectLayer::getInstance();
    // An empty layer makes childAt(0) the first coin of this test and lets the final count of 0 be
    // meaningful.
    effects.removeChildren();
    const Node& source = player.node("nongchang");
    JinBiManager::getInstance().addJinBi(30, &source);
    const Handle<Node> first = effects.childAt(0);
    EXPECT_EQ(first->position(), source.worldPosition());
    JinBiManager::getInstance().addJinBiFeiJia(30, source);

    player.wait(0.4);
    player.gallery("progress/coins");
    Vec2 last;
    // Keeps the last position before the coin is removed. The handle turns false at that point,
    // which is what ends the loop.
    for (; first; player.frame()) last = first->position();
    EXPECT_LT((last - player.node("jinbi/num").worldPosition()).length(), 80);
    player.wait(0.55);
    EXPECT_EQ(effects.childCount(), 0);
}

}  // namespace
}  // namespace tansyfold
