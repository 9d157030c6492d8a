#include "whole_game/Child.h"

namespace tansyfold {
namespace {

/// Finishes the tutorial from a launch on this save, serves a customer, and gives every save that the
/// tutorial went through.
std::set<SavedValues> savesOnTheWayFrom(const SavedValues& save) {
    SCOPED_TRACE(testing::PrintToString(save));
    Child child{Outset{.saved = save}};
    if (!save.empty()) child.skipClock(60 * 60);
    std::set<SavedValues> saves{child.allSaved()};
    child.onFrame = [&] { saves.insert(child.allSaved()); };
    child.finishTutorial();
    child.onFrame = nullptr;
    EXPECT_EQ(child.hintsInVain, 0);
    child.serveOneMore();
    return saves;
}

constexpr int kShares = 4;
using QuitAnywhere = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, QuitAnywhere, testing::Range(0, kShares));

// Only the save outlives a run. So to launch on each save that any frame leaves is to quit after every
// press, move and lift, without playing the many that leave the same.
TEST_P(QuitAnywhere, TheTutorialCanStillBeFinished) {
    const std::set<SavedValues> saves = savesOnTheWayFrom({});
    ASSERT_GT(saves.size(), 10u);
    RecordProperty("saves", static_cast<int>(saves.size()));
    int index = 0;
    for (const SavedValues& save : saves) {
        if (index++ % kShares == GetParam()) savesOnTheWayFrom(save);
    }
}

}  // namespace
}  // namespace tansyfold
