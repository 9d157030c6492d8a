/*
 * Checks the buttons, numbers and badges that lie over the scenes. Most tests suit the HUD to a
 * scene through showHudOf(), then compare sets of button names: shownButtons() tells what can be
 * seen and buttonsThatAnswer() what takes a touch. The two sets differ while a level-up is pending
 * or a tutorial step is awaited. Asking which buttons answer really touches them, so it can move
 * the tutorial on.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/hud/HudButtons.h"
#include "game/shell/hud/ZhuUiView.h"
#include "player/Player.h"
#include "support/Looking.h"

namespace tansyfold {
namespace {

using enum CURRENTSCENE;
using Names = std::set<std::string>;

/// Suits the HUD to a scene without building the scene's view, which has tests of its own.
void showHudOf(Player& player, CURRENTSCENE scene) {
    // Goes to the empty scene first, then sets the current scene by hand: the HUD's changeScene()
    // reads the new value, but no view is built for it. The wait lets the HUD settle before anyone
    // looks at it.
    ScreenManager::getInstance().changeScene(kEmpty, false);
    ScreenManager::getInstance().currentScene = scene;
    ZhuUiView::get().changeScene();
    player.wait(0.6);
}

// A set makes the comparisons independent of the order in which hudButtons() lists the buttons.
Names shownButtons() {
    Names shown;
    for (const HudButton& button : hudButtons()) {
        if (Player::isShown(ZhuUiView::get().part(button.name))) shown.insert(button.name);
    }
    return shown;
}

/// The buttons that take a touch just now; each touch is then withdrawn.
Names buttonsThatAnswer() {
    Names answering;
    // The names are collected once, before the first touch, so a touch that changes the HUD does
    // not alter which buttons are tried. They are tried in alphabetical order.
    for (const std::string& name : shownButtons()) {
        const Vec2 centre = Player::centreOf(ZhuUiView::get().part(name));
        if (ZhuUiView::get().onTouchBegan({centre, centre, centre})) answering.insert(name);
    }
    return answering;
}

TEST(Hud, EachSceneShowsItsOwnButtonsAndTheyDoNotOverlap) {
    // Adds the four buttons that the restaurant, warehouse, ranch and farm have in common; the
    // argument is a copy, so the caller's set is not changed.
    const auto atLarge = [](Names more) {
        more.insert({"chognzhi", "renwu", "chengjiu", "cunqianguan"});
        return more;
    };
    const std::pair<CURRENTSCENE, Names> kScenes[] = {
        {kHome, {}},
        {kRestaurant, atLarge({"caidan", "zhuangxiu", "cangku", "muchang", "nongchang"})},
        {kWarehouse, atLarge({"canting", "muchang", "nongchang"})},
        {kRanch, atLarge({"shengji", "canting", "nongchang", "cangku_muchang"})},
        {kFarm, atLarge({"shengji", "canting", "muchang", "cangku_nongchang"})},
        {kSteak, {"chognzhi"}},
        {kLogo, {}},
    };
    Player player{afterTutorial({}, kSquatWindow)};
    for (const auto& [scene, expected] : kScenes) {
        showHudOf(player, scene);
        EXPECT_EQ(shownButtons(), expected);
        for (const std::string& a : expected) {
            for (const std::string& b : expected) {
                // A button always meets itself, so equal names are let through; each other pair
                // must lie apart.
                EXPECT_TRUE(a == b || !player.node(a).worldBox().intersects(player.node(b).worldBox()))
                    << a << ", " << b;
            }
        }
    }
}

TEST(Hud, EachButtonIsDrawnAtTheScaleItsSquashLeaves) {
    Player player{afterTutorial()};
    for (const HudButton& button : hudButtons()) {
        // Buttons without a positive rest scale have none to compare with.
        if (button.restScale > 0) {
            EXPECT_NEAR(ZhuUiView::get().part(button.name).scale().x, button.restScale, 0.01) << button.name;
        }
    }
}

TEST(Hud, TheColumnLeadsFromPlaceToPlace) {
    Player player{afterTutorial()};
    player.enter(kRestaurant);
    player.gallery("shell/hud");
    // The order is a route: each button must be on show in the scene the one before it led to.
    // From the warehouse "muchang" leads to the ranch, whose own way back is "cangku_muchang", and
    // so on until the restaurant is reached again.
    const std::pair<const char*, CURRENTSCENE> kTour[] = {
        {"cangku", kWarehouse},           {"muchang", kRanch},
        {"cangku_muchang", kWarehouse},   {"nongchang", kFarm},
        {"cangku_nongchang", kWarehouse}, {"canting", kRestaurant},
    };
    for (const auto& [button, scene] : kTour) {
        player.tap(ZhuUiView::get().part(button));
        // The scene's value changes with the tap itself, while its view takes longer;
        // waitForScene() must finish before the next button can be tapped.
        EXPECT_EQ(currentScene(), scene) << button;
        player.waitForScene();
    }
}

TEST(Hud, UpgradeModeClearsTheColumnsAway) {
    Player player{afterTutorial()};
    showHudOf(player, kFarm);
    // Kept so that leaving upgrade mode can be shown to bring back exactly the buttons that were
    // there, not just some of them.
    const Names before = shownButtons();
    player.tap("shengji");
    EXPECT_EQ(shownButtons(), (Names{"chognzhi", "cunqianguan", "shengji_guanbi"}));
    player.tap("shengji_guanbi");
    EXPECT_EQ(shownButtons(), before);
}

TEST(Hud, APendingLevelUpShowsTheOldLevelAndLocksTheButtons) {
    // Saved as level 2 with 15 points, which the bar shows as 50 percent. Once the level-up is
    // pending, the same save is shown as level 1 with a full bar.
    Player player{afterTutorial({{"dengji", 2}, {"liaoli", 15}, {"jinbi", 4321}, {"cunqianguan", 160}})};
    showHudOf(player, kRestaurant);
    const auto& bar = *player.node("dengji_bar").as<ProgressBar>();
    EXPECT_EQ(textOf(player, "jinbi/num"), "4321");
    EXPECT_EQ(textOf(player, "cunqianguan/num"), "160");
    EXPECT_EQ(textOf(player, "dengji/num"), "2");
    EXPECT_EQ(bar.percent(), 50);
    // Taken before the level-up as a contrast: here every visible button answers, so the empty set
    // below is due to the pending level-up alone.
    EXPECT_EQ(buttonsThatAnswer(), shownButtons());

    DengJiManager::getInstance().setIsShengJi(true);
    player.wait(0.5);
    EXPECT_EQ(textOf(player, "dengji/num"), "1");
    EXPECT_EQ(bar.percent(), 100);
    EXPECT_EQ(buttonsThatAnswer(), Names{});
}

TEST(Hud, DuringTheTutorialOnlyTheAwaitedButtonAnswers) {
    const struct {
        Lesson step;
        CURRENTSCENE scene;
        const char* button;
        Lesson next;
    } kSteps[] = {
        {Lesson::kTapUpgradeMode, kFarm, "shengji", Lesson::kTapUpgradeSign},
        {Lesson::kTapRestaurant, kFarm, "canting", Lesson::kEnteringRestaurant},
        {Lesson::kTapTasks, kRestaurant, "renwu", Lesson::kTaskPanelOpening},
        {Lesson::kTapAchievements, kRestaurant, "chengjiu", Lesson::kAchievementPanelOpening},
    };
    Player player{afterConsent()};
    XinShouManager& guide = XinShouManager::getInstance();
    for (const auto& each : kSteps) {
        // The step is set before the HUD is suited to the scene, so that the HUD is laid out with
        // the lesson already under way.
        guide.setXinShouIndex(each.step);
        showHudOf(player, each.scene);
        player.wait(1);
        // Of the scenes used here, only the restaurant shows the ring around the awaited button;
        // the farm steps go without it.
        EXPECT_EQ(player.find("xinshou_quan") != nullptr, each.scene == kRestaurant);
        // This call is also the touch that advances the lesson. In the step for "canting" the
        // buttons that follow it in the alphabet are tried when the guide is already at
        // kEnteringRestaurant, and they must stay silent too.
        EXPECT_EQ(buttonsThatAnswer(), Names{each.button});
        EXPECT_TRUE(guide.isAt(each.next));
        EXPECT_FALSE(player.find("xinshou_quan"));
    }

    // The menu lesson is tried with the main tutorial finished, so that only one of the two guides
    // is waiting for a button.
    guide.setXinShouIndex(Lesson::kFinished);
    guide.setCaiDanXinShouIndex(MenuLesson::kTapBook);
    EXPECT_EQ(buttonsThatAnswer(), Names{"caidan"});
    EXPECT_EQ(guide.getCaiDanXinShouIndex(), MenuLesson::kSeeNewDish);
    // The first call moved the lesson on by touching "caidan", so a second one finds no button
    // that answers.
    EXPECT_EQ(buttonsThatAnswer(), Names{});
}

TEST(Hud, BadgesShowWhileSomethingWaits) {
    // The saved farm time lies 55 seconds before this. After the 0.6 seconds in showHudOf() the
    // farm has no badge; the later wait(5) brings the age to 60.6 seconds, and by then the badge
    // must be there.
    constexpr int kNow = 1'800'000'000;
    Player player{afterTutorial({{"jinbi", 5000},
                                 {"nongchang1_zhongzi", 1},
                                 {"nongchang1_zhongzi_time", kNow - 55},
                                 {"renwu1_shuaxin", 1},
                                 {"renwu1_num", 3}})};
    showHudOf(player, kRanch);
    EXPECT_TRUE(player.find("shengji/tanhao"));
    EXPECT_TRUE(player.find("renwu/tanhao"));
    EXPECT_FALSE(player.find("nongchang/tanhao"));
    EXPECT_FALSE(player.find("chengjiu/tanhao"));

    ChengJiuManager::getInstance().changeChengJiu(Achievement{1}, 10);
    player.wait(5);
    EXPECT_TRUE(player.find("nongchang/tanhao"));
    EXPECT_TRUE(player.find("chengjiu/tanhao"));
    // Several badges are on show, but there is one particle effect for all of them. It belongs to
    // the achievements, as it goes when their news is cleared.
    EXPECT_EQ(player.findAll("huanrao_par").size(), 1u);
    player.gallery("shell/hud_badges");

    ChengJiuManager::getInstance().clearChengJiuNew();
    player.wait(0.5);
    EXPECT_FALSE(player.find("chengjiu/tanhao"));
    EXPECT_FALSE(player.find("huanrao_par"));
}

}  // namespace
}  // namespace tansyfold
