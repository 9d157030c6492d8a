#include <algorithm>

#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/warehouse/CangKuView.h"

// The warehouse's share of the tutorial.

namespace tansyfold {
namespace {

/// A step of the tutorial that waits for a tap on the stock icon at this index.
struct StockLesson {
    Lesson step;
    int icon;
    Lesson next;
};

constexpr StockLesson kStockLessons[] = {
    {Lesson::kTapPotato, 0, Lesson::kTapCookFirstDish},
    {Lesson::kTapMissingPotato, 0, Lesson::kGoToPanelOpening},
    {Lesson::kTapSaladPotato, 0, Lesson::kTapSaladCucumber},
    {Lesson::kTapSaladCucumber, 1, Lesson::kTapSaladCarrot},
    {Lesson::kTapSaladCarrot, 2, Lesson::kTapSaladEgg},
    {Lesson::kTapSaladEgg, 3, Lesson::kTapSaladEgg},  // Moves on once everything is ticked.
};

const StockLesson* currentStockLesson() {
    const auto found =
        std::ranges::find(kStockLessons, XinShouManager::getInstance().getXinShouIndex(), &StockLesson::step);
    return found == std::end(kStockLessons) ? nullptr : found;
}

bool tutorialWantsCookButton() {
    const XinShouManager& tutorial = XinShouManager::getInstance();
    return tutorial.isAt(Lesson::kTapCookFirstDish) || tutorial.isAt(Lesson::kTapCookSalad);
}

}  // namespace

void CangKuView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (const StockLesson* lesson = currentStockLesson()) {
        tutorial.addStep(&ui("cailiao").childAt(lesson->icon));
    } else if (tutorialWantsCookButton() && cookButton().visible()) {
        tutorial.addStep(&cookButton());
    }
}

bool CangKuView::takeTutorialTouch(const Node& button) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    const StockLesson* lesson = currentStockLesson();
    const bool wanted = lesson ? &button == &ui("cailiao").childAt(lesson->icon)
                               : &button == &cookButton() && tutorialWantsCookButton();
    if (!wanted) return false;
    tutorial.removeQuan();
    if (lesson) tutorial.setXinShouIndex(lesson->next);
    return true;
}

// The checkpoints are saved in the frame that takes the ingredients: the steps after them count on the one,
// and the steps before them cannot be played without the other.
void CangKuView::passCookingLesson() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kTapCookFirstDish)) {
        tutorial.setXinShouIndex(Lesson::kAwaitSecondCustomer);
        tutorial.setXinShouIndex(Lesson::kCookingFirstDish);
    } else if (tutorial.isAt(Lesson::kTapCookSalad)) {
        tutorial.setXinShouIndex(Lesson::kTapTasks);
    }
}

}  // namespace tansyfold
