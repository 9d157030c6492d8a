/*
 * Plays the tutorial at each window of the suite, and the whole game once, through a Child that
 * finds its own way. The tests then check what it recorded while it played.
 */
#include <gmock/gmock.h>

#include "game/progress/level/TongGuanView.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "support/AtEveryWindow.h"
#include "whole_game/Child.h"

namespace tansyfold {
namespace {

constexpr int kBubbleOpenFrame = 32;

using WholeTutorial = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(WholeTutorial);

TEST_P(WholeTutorial, IsFinishedByFollowingRingsAndHands) {
    Child child{Outset{.window = GetParam()}};
    std::vector<int> lessons{0};
    int framesRinged = 0;
    child.onFrame = [&] {
        const int lesson = idOf(XinShouManager::getInstance().getXinShouIndex());
        // Counts frames in a row with a ring in the same lesson. This must run before the new
        // lesson is pushed below, or the frame that changes lessons would count too.
        framesRinged = lesson == lessons.back() && child.find("xinshou_quan") ? framesRinged + 1 : 0;
        if (lesson != lessons.back()) lessons.push_back(lesson);
        if (framesRinged == kBubbleOpenFrame) child.gallery("tutorial/" + std::to_string(lesson));
    };
    child.finishTutorial();

    // Neighbours in the list differ, so a sorted list with one entry for each number from 0 to
    // kFinished means that no lesson was skipped or came back.
    EXPECT_EQ(std::ssize(lessons), idOf(Lesson::kFinished) + 1) << testing::PrintToString(lessons);
    EXPECT_TRUE(std::ranges::is_sorted(lessons));
    EXPECT_EQ(child.hintsInVain, 0);
    EXPECT_THAT(child.cooked, testing::ElementsAre(Dish::kButterPotato, Dish::kPotatoSalad));
    child.serveOneMore();
}

TEST(WholeGame, IsPlayedFromTheFirstLaunchToTheLastPanel) {
    Child child{Outset{}};
    child.playOnUntil([&] { return child.sees<TongGuanView>(); }, 10 * 60 * 60);
    child.wait(1);
    child.gallery("whole_game/completed");

    EXPECT_EQ(child.saved("dengji"), 6);
    EXPECT_EQ(std::ssize(child.cooked), idOf(Dish::kGrapeJuice));
    EXPECT_EQ(std::ssize(child.harvested), idOf(Ingredient::kGrape));
    EXPECT_EQ(child.hintsInVain, 0);
    RecordProperty("minutes", static_cast<int>(child.journal().now / 60));
    child.serveOneMore();
}

}  // namespace
}  // namespace tansyfold
