/*
 * Builds the panels that carry text and walks their node trees, checking that the labels fit, stay
 * large enough and have all their glyphs. The suite is repeated for languages 1 to 13, chosen
 * through the save. Apart from the task panel for the gallery, the views are made directly and not
 * opened on a layer, so their data must be set in the managers or on the view before the check.
 */
#include <gtest/gtest.h>

#include "game/progress/achievements/ChengJiuIconView.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/level/DengJiBuZuView.h"
#include "game/progress/level/TongGuanView.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/progress/purchase/JiaSuView.h"
#include "game/progress/tasks/RenWuManager.h"
#include "game/progress/tasks/RenWuView.h"
#include "game/progress/tutorial/XinShouQuanView.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

constexpr float kSmallestReadable = 18;

void expectReadable(Node& node) {
    // A hidden node ends the walk for its whole subtree, so empty labels under it do not fail.
    if (!node.visible()) return;
    if (const Label* label = node.as<Label>()) {
        const TextMetrics metrics = label->metrics();
        EXPECT_FALSE(label->text().empty()) << node.path();
        EXPECT_TRUE(metrics.fits) << label->text();
        EXPECT_GE(metrics.fontSize, kSmallestReadable) << label->text();
        EXPECT_EQ(metrics.missingGlyphs, 0) << label->text();
    }
    for (Node* child : node.children()) expectReadable(*child);
}

/// A test that is played in each language.
class PanelTexts : public testing::TestWithParam<int> {};

TEST_P(PanelTexts, FitTheirBoxesAtAReadableSize) {
    Player player{afterTutorial(withTasks({2, 4, 10}, {{"language", GetParam()}}))};
    player.enter(CURRENTSCENE::kEmpty);
    UiLayer::getInstance().open<RenWuView>();
    player.wait(kPopSeconds);
    player.gallery("progress/languages/tasks_" + std::to_string(GetParam()));

    expectReadable(*makeNode<GouMaiView>());
    expectReadable(*makeNode<JiaSuView>());
    expectReadable(*makeNode<GouMaiBuGouView>());
    expectReadable(*makeNode<TongGuanView>());
    const auto notice = makeNode<DengJiBuZuView>();
    notice->addDengJi(5);
    expectReadable(*notice);

    for (const int text : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
        const auto ring = makeNode<XinShouQuanView>();
        ring->addQuan("xinshou" + std::to_string(text), BubblePlace::kLeft, true, true);
        expectReadable(*ring);
    }

    std::vector<RENWU_TYPE>& tasks = RenWuManager::getInstance().renWuList;
    for (RENWU_TYPE& task : tasks) {
        // Marking a single task as current gives it the panel to itself, and the full count below
        // gives the text of a finished task.
        for (RENWU_TYPE& each : tasks) each.shuaXin = &each == &task;
        task.num = task.max;
        expectReadable(*makeNode<RenWuView>());
    }

    for (CHENGJIU_TYPE& achievement : ChengJiuManager::getInstance().chengJiuList) {
        for (CHENGJIU_TYPE::Tier& tier : achievement.tiers) {
            const auto row = makeNode<ChengJiuIconView>();
            row->setIconNum(idOf(achievement.id));
            row->addIcon();
            expectReadable(*row);
            // Filling the tier after its row was checked lets the next pass build the row for the
            // following tier. The first pass therefore sees no tier filled here, the second sees
            // one.
            tier.num = tier.max;
        }
    }
}

// The end of the range is excluded, so the last language played is 13.
INSTANTIATE_TEST_SUITE_P(InEveryLanguage, PanelTexts, testing::Range(1, 14));

}  // namespace
}  // namespace tansyfold
