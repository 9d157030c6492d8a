/*
 * Fills the panel's rows from the current tasks and handles taps on them. A claim marks the task,
 * pays the coins and refills the rows; the last claim also draws new tasks and animates the
 * change. While the tutorial runs, at most the close button answers a touch, and closing at that
 * lesson hands the next one to `ZhuUiView`.
 */
#include "game/progress/tasks/RenWuView.h"

#include <optional>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/state/Records.h"
#include "game/progress/tasks/RenWuManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

/// One picture for each pair of tasks.
constexpr const char* kDeedPictures[] = {"deeds/cooking.png", "deeds/serving.png", "deeds/planting.png",
                                         "deeds/raising.png", "deeds/spending.png"};

/// The rows are tagged from 1. Only a damaged save has fewer tasks than rows.
std::optional<RENWU_TYPE> taskOf(const Node& row) {
    const std::vector<RENWU_TYPE> current = RenWuManager::getInstance().getCurrentRenWuList();
    // A tag of 0 wraps to a huge index, which the bounds check below rejects.
    const auto index = static_cast<std::size_t>(row.tag() - 1);
    return index < current.size() ? std::optional(current[index]) : std::nullopt;
}

void fillRow(Node& row, const RENWU_TYPE& task) {
    const std::string count = std::to_string(task.num) + "/" + std::to_string(task.max);
    // Ids start at 1 and pairs share a picture: ids 3 and 4 both give index 1.
    row.child<Sprite>("deed").setPicture(kDeedPictures[(idOf(task.id) - 1) / 2]);
    row.child<Label>("info").setText(LanguageManager::getInstance().getInfo(task.name()) + " " + count);
    row.child<ProgressBar>("jindu/bar").setPercent(percentOf(task.num, task.max));

    Sprite& reward = row.child<Sprite>("jinbi");
    reward.setPicture(task.isFinished() ? "QX/UI/renwu/jiangli_lingqu.png" : "QX/UI/renwu/jiangli.png");
    reward.child<Label>("num").setNumber(task.jiangLi);
    // The same row is filled again and again, so a mark from an earlier fill must go first.
    reward.removeChild("duigou");
    if (task.lingQu) EffectManager::addDuiGou(reward);
}

}  // namespace

void RenWuView::onRun() {
    loadPanel("qx_csb/ui_renwu.csb");
    showInEnglish(ui("bg"), "ying/dikuang.png");
    fillRows();
    addTapButton(ui("close"), [this] { leave(); });
    // The task is looked up at the tap, so these buttons stay right when the rows get new tasks.
    for (Node* row : ui("icon").children()) addButton(*row, [this, row] { claim(*row); });
    run(wait(1.5f) >> call([this] { addXinShou(); }));
}

void RenWuView::fillRows() {
    for (Node* row : ui("icon").children()) {
        const std::optional<RENWU_TYPE> task = taskOf(*row);
        row->setVisible(task.has_value());
        if (task) fillRow(*row, *task);
    }
}

bool RenWuView::onTouchBegan(const Touch& touch) {
    const XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isFinished()) return SUIView::onTouchBegan(touch);

    const bool closes = tutorial.isAt(Lesson::kCloseTasks) && getIsClickNode(ui("close"), touch.location);
    // Any other touch clears the click node but is still answered with true.
    setClickNode(closes ? &ui("close") : nullptr);
    return true;
}

void RenWuView::claim(Node& row) {
    const std::optional<RENWU_TYPE> task = taskOf(row);
    // A second tap on a paid task ends here, as `isClaimable` is false once it is claimed.
    if (!task || !task->isClaimable()) return;
    RenWuManager::getInstance().changeRenWuLingQu(task->id, true);
    JinBiManager::getInstance().addJinBi(task->jiangLi, &row);
    addZhuangTai();
}

void RenWuView::addZhuangTai() {
    // Shows the last claim's mark before `addRenWu` wipes it from the data.
    fillRows();
    RenWuManager& tasks = RenWuManager::getInstance();
    if (!tasks.areAllClaimed()) return;
    tasks.addRenWu();

    const Action shrink = together(fadeOut(0.5f), scaleTo(0, 0.5f));
    const Action grow = together(fadeIn(0.5f), scaleTo(1, 0.5f));
    float delay = 0.1f;
    for (Node* row : ui("icon").children()) {
        // The wait runs beside the 0.5-second shrink and stretches this step to 1.6 seconds, so a
        // row starts to grow 1.6 seconds after it starts to shrink.
        row->run(wait(delay) >> together(shrink, wait(1.6f)) >> grow);
        delay += 0.5f;
    }
    run(wait(delay + 0.3f) >> call([this] { fillRows(); }));
}

void RenWuView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kTaskPanelOpening)) return;
    tutorial.setXinShouIndex(Lesson::kCloseTasks);
    tutorial.addStep(&ui("close"));
}

void RenWuView::leave() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kCloseTasks)) return close();
    tutorial.removeQuan();
    // Set before closing, so that the callback's `addXinShou` already meets the next lesson.
    tutorial.setXinShouIndex(Lesson::kTapAchievements);
    close([] { ZhuUiView::get().addXinShou(); });
}

}  // namespace tansyfold
