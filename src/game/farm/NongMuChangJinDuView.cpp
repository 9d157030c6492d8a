/*
 * Runs what the farm and the ranch do without the player: a refresh each second, a care roll at a
 * set interval, and a gift box after a random wait. Nothing counts down here; each refresh works
 * out a plot's age from its start time, so care and speed-ups only have to move that time. onRun()
 * must load the scene first, because partOf() looks up its nodes by group and plot id.
 */
#include "game/farm/NongMuChangJinDuView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "game/farm/PlotSigns.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"

// What happens by itself. What the player does is in NongMuChangJinDuViewTouch.cpp.

namespace tansyfold {
namespace {

constexpr int kMostEvents = 2;
constexpr int kCareCoins = 20;

// The first test also covers a total of 0 once a second has passed; the second keeps that total,
// at age 0, out of the division.
int percentGrown(int grown, int total) {
    if (grown > total) return 100;
    return total == 0 ? 0 : static_cast<int>(percentOf(grown, total));
}

}  // namespace

void showOnly(Node& group, int index) {
    for (Node* child : group.children()) child->setVisible(false);
    group.childAt(index).setVisible(true);
}

void NongMuChangJinDuView::onRun() {
    loadBackground(home_.backgroundFile);
    loadUI(home_.sceneFile);
    addXinXi();
    run(forever(call([this] { refresh(Refresh::kRoutine); }) >> wait(1)));
    run(forever(wait(home_.careRollSeconds) >> call([this] { addShiJian(); })));
    for (Node* header : ui("jindu").children()) {
        header->child("shouhuo").run(forever(scaleTo(0.8f, 0.3f) >> scaleTo(1, 0.3f)));
    }
    addLiWuHe();
}

void NongMuChangJinDuView::onExit() {
    if (isGuiding()) endGuide();
}

void NongMuChangJinDuView::addXinXi() {
    for (const Plot& plot : home_.plots.plots()) {
        dressGround(partOf<Sprite>(home_.grounds, plot.id), plot);
        dressLockSign(partOf<Sprite>("jiesuo", plot.id), home_.plots);
        dressUpgradeSign(partOf<Sprite>("shengji", plot.id), plot);
    }
}

// The visibility of the upgrade group is the mode's only record, and findTarget() reads it too.
// Whole groups are hidden here while refresh() sets their children, so a refresh during the mode
// uncovers nothing.
void NongMuChangJinDuView::addShengJi() {
    const bool upgrading = !ui("shengji").visible();
    ui("shengji").setVisible(upgrading);
    for (const char* group : {home_.occupants, "jiesuo", "jindu", "shijian"})
        ui(group).setVisible(!upgrading);
    addXinShou();
}

void NongMuChangJinDuView::refresh(Refresh why) {
    for (const Plot& plot : home_.plots.plots()) {
        partOf("jindu", plot.id).setVisible(!plot.empty());
        showOccupant(partOf(home_.occupants, plot.id), plot, why);

        const int total = growthTimeOf(plot);
        const int grown = plot.elapsed();
        // A harvest in the very second of ripeness must not leave a bubble over the empty plot.
        if (plot.empty() || grown > total) partOf("shijian", plot.id).setVisible(false);
        if (plot.empty()) continue;

        // At 45 seconds into a growth of 60, the bar stands at 75 and 15 seconds are left; an
        // overdue plot is held at 0.
        addJinDu(plot.id, percentGrown(grown, total), std::max(total - grown, 0));
        // Equality keeps the chime to the second of ripeness; markReady() follows from the next
        // second on.
        if (grown == total) sound().playEffect("wancheng.mp3");
        if (grown > total) home_.plots.markReady(plot.id);
    }
}

void NongMuChangJinDuView::addJinDu(int id, int percent, int secondsLeft) {
    const Node& header = partOf("jindu", id);
    auto& bar = header.child<ProgressBar>("bar");
    bar.setPicture(percent < 100 ? "QX/QX/jindu/jindu.png" : "QX/QX/jindu/jindu1.png");
    bar.setPercent(static_cast<float>(percent));
    header.child<Label>("num").setNumber(secondsLeft);

    // The button depends on the seconds left and not on the percentage, so a tutorial crop of age
    // 0 shows it beside an empty bar.
    const bool growing = secondsLeft > 0;
    header.child("num").setVisible(growing);
    header.child("jishi").setVisible(growing);
    header.child("shouhuo").setVisible(!growing);
}

void NongMuChangJinDuView::addShiJian(bool surely) {
    Random& random = stage().random();
    if (random.below(2) == 0 && !surely) return;

    std::vector<int> needy;
    for (const Plot& plot : home_.plots.plots()) {
        // At the moment of asking, care must not be able to finish the crop: 11 seconds left would
        // leave 1, while 10 rule the plot out.
        const bool young = plot.secondsLeft() > kCareSeconds;
        if (plot.open && !plot.empty() && plot.eventCount < kMostEvents && young) needy.push_back(plot.id);
    }
    if (needy.empty()) return;

    sound().playClickToolDouDou();
    const int id = needy[random.below(static_cast<int>(needy.size()))];
    home_.plots.countEvent(id);
    askForCare(partOf("shijian", id));
}

void NongMuChangJinDuView::addChore(int id, const std::string& sceneFile, const std::string& loopSound,
                                    Callback onDone) {
    sound().playLoopEffect(loopSound);
    Node& chore =
        ui().addChild(ReaderManager::getActionNodeFromStudio(sceneFile, kAsAuthored, ReaderManager::kOnce));
    chore.setPosition(ui().toLocal(partOf(home_.grounds, id).worldPosition()));
    chore.run(wait(1) >> call([this, id, loopSound, onDone = std::move(onDone)] {
                  sound().stopLoopEffect(loopSound);
                  onDone();
                  addDiaoJin(id);
              }) >>
              removeSelf());
}

void NongMuChangJinDuView::addDiaoJin(int id) {
    sound().playEffect("wancheng.mp3");
    const Node& ground = partOf(home_.grounds, id);
    JinBiManager::getInstance().addJinBi(kCareCoins, &ground);
    JinBiManager::getInstance().addJinBiFeiJia(kCareCoins, ground);
}

void NongMuChangJinDuView::addLiWuHe() {
    // Gives 15 to 24 seconds, as below(10) stays under 10.
    run(wait(static_cast<float>(15 + stage().random().below(10))) >> call([this] { addLuWuHePao(); }));
}

void NongMuChangJinDuView::addLuWuHePao() {
    // During the tutorial this only starts another wait; afterwards the box's own callback starts
    // it.
    if (!XinShouManager::getInstance().isFinished()) return addLiWuHe();
    giftBox_ = addChild(makeNode<GiftBox>([this] { addLiWuHe(); }), 1);
}

}  // namespace tansyfold
