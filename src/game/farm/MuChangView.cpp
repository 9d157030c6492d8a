/*
 * Draws the ranch's pens, fills them with animals and starts the care they ask for, on top of a
 * base view that it gives the plot data, scene files and node group names. Pen data is changed
 * through MuChangManager and the drawing follows it, as in stock(), which writes the animal first
 * and then calls refresh(). A pen's id picks its nodes in the scene's groups and also tells land
 * from pond. The care views get callbacks that shorten the growth and pay the reward.
 */
#include "game/farm/MuChangView.h"

#include "engine/actions/Actions.h"
#include "game/farm/Ghost.h"
#include "game/farm/MuChangManager.h"
#include "game/farm/PlotSigns.h"
#include "game/farm/care/MuChangDaSaoView.h"
#include "game/farm/care/MuChangHuanShuiView.h"
#include "game/farm/care/MuChangShaChongView.h"
#include "game/farm/shops/MuChangDongWu2View.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

bool isPond(int id) {
    // Pens count from 1, so 5 and 6 are the ponds.
    return id >= MuChangManager::kFirstPond;
}

std::unique_ptr<Node> loopingScene(const std::string& file) {
    return ReaderManager::getActionNodeFromStudio(file, kAsAuthored, ReaderManager::kLooped);
}

XinShouManager& tutorial() {
    return XinShouManager::getInstance();
}

}  // namespace

MuChangView::MuChangView()
    : NongMuChangJinDuView({.plots = MuChangManager::getInstance(),
                            .backgroundFile = "qx_csb/MC_bj.csb",
                            .sceneFile = "qx_csb/MC.csb",
                            .grounds = "di",
                            .occupants = "dongwu",
                            .careRollSeconds = 10,
                            .speedUpPrice = 150,
                            .improvement = Deed::kPenImproved}) {}

// Growing

void MuChangView::dressGround(Sprite& ground, const Plot& pen) {
    const std::string level = levelInName(pen);
    if (!isPond(pen.id)) {
        ground.child<Sprite>("xia").setPicture("QX/MC/zhalan_" + level + "_2.png");
        // This part of the fence hangs in another group than the ground, so both pictures have to
        // change with the level.
        partOf("di_shang", pen.id).child<Sprite>("shang").setPicture("QX/MC/zhalan_" + level + "_1.png");
    } else if (pen.open) {
        ground.setPicture("QX/MC/chitang_" + level + ".png");
        // The water clip is added once; a later call changes the picture alone.
        if (ground.childCount() > 0) return;
        ground.addChild(loopingScene("qx_csb/MC_shuichi_animate.csb")).setPosition(ground.size().centre());
    }
}

void MuChangView::openShop(Node& ground) {
    if (isPond(ground.tag())) return openOnTop(makeNode<MuChangDongWu2View>(*this, ground));
    openOnTop(makeNode<MuChangDongWu1View>(*this, ground));
}

void MuChangView::stock(int id, MUCHANG_TYPE animal) {
    countDeed(Deed::kAnimalPlaced);
    MuChangManager::getInstance().changeMuChangDongWu(id, animal, plotClock());
    refresh(Refresh::kNewcomer);

    if (!tutorial().isFinished() || tutorial().getMuChangXinShouIndex() != RanchLesson::kNotStarted) return;
    // Saved as finished before it shows, so that it never shows twice.
    endGuide();
    LocalManager::getInstance().writeLocal_XinShou2();
    // Set after the save, so isGuiding() holds now although the lesson was saved as finished.
    tutorial().setMuChangXinShouIndex(RanchLesson::kShowing);
    tutorial().addStepMuChang(&partOf("jindu", id).child("jishi"));
}

void MuChangView::showOccupant(Node& place, const Plot& pen, Refresh why) {
    Node& holder = place.child("dongwu");
    holder.setVisible(!pen.empty());
    if (pen.empty()) return holder.removeChildren();

    const auto animal = produceOf(pen.animal());
    // The figure is made once and kept over later refreshes, so its clip does not start again each
    // time.
    if (holder.childCount() == 0) {
        Node& figure =
            holder.addChild(loopingScene("qx_csb/MC_" + std::string(animal.stem) + "_animate.csb"));
        if (why == Refresh::kNewcomer) {
            figure.setY(50);
            figure.run(moveToY(0, 0.2f));
        }
    }
    // With voiceSeconds at 5 the voice is due at 0, 5 and 10 seconds, and sounds if a refresh
    // falls in that second. The value must not be 0, as it divides.
    if (pen.elapsed() % animal.voiceSeconds == 0) sound().playEffect(std::string(animal.voice));
}

Ingredient MuChangView::yieldOf(const Plot& pen) const {
    return MuChangManager::getDongWuCaiLiao(pen.animal());
}

void MuChangView::flyOff(Node& place) {
    const Node& holder = place.child("dongwu");
    // The pen must still have its figure here: the first childAt(0) is the figure, the second the
    // node that holds its parts. Parts that are not sprites are passed over, and the ghosts all
    // start at the holder's position.
    for (Node* part : holder.childAt(0).childAt(0).children()) {
        if (const Sprite* sprite = part->as<Sprite>())
            addGhost(ui(), *sprite, holder.worldPosition(), 50, 0.3f);
    }
}

// Care

void MuChangView::askForCare(Node& bubble) {
    // The draw needs a bubble with at least one child. Dung appears together with the request for
    // "dasao", and addDaSaoEnd() hides it again.
    const int index = stage().random().below(bubble.childCount());
    bubble.setVisible(true);
    showOnly(bubble, index);
    if (bubble.childAt(index).name() == "dasao") showDung(bubble.tag(), true);
}

void MuChangView::startCare(std::string_view care, int id) {
    MuChangManager& pens = MuChangManager::getInstance();
    CareReward reward{[&pens, id] { pens.changeMuChangDongWuTime(id, kCareSeconds); },
                      [this, id] { addDiaoJin(id); }};
    if (care == "weishi") {
        addWeiShiAction(id);
    } else if (care == "chong") {
        openOnTop(makeNode<MuChangShaChongView>(reward, pens.get(id).animal()));
    } else if (care == "huanshui") {
        openOnTop(makeNode<MuChangHuanShuiView>(reward));
    } else if (care == "dasao") {
        // Replaces the payment so that the dung goes too; addDaSaoEnd() still calls addDiaoJin().
        reward.pay = [this, id] { addDaSaoEnd(id); };
        openOnTop(makeNode<MuChangDaSaoView>(reward));
    }
}

void MuChangView::addWeiShiAction(int id) {
    // Feeding saves no time. It counts as a second event instead, so a fed animal asks for nothing more.
    addChore(id, "qx_csb/MC_weishi_animate.csb", "daotang.mp3",
             [id] { MuChangManager::getInstance().changeMuChangShiJian(id); });
}

void MuChangView::addDaSaoEnd(int id) {
    showDung(id, false);
    addDiaoJin(id);
}

void MuChangView::showDung(int id, bool shown) {
    // Where there is no "fenbian" node, the call does nothing.
    if (Node* dung = partOf("dongwu", id).find("fenbian")) dung->setVisible(shown);
}

bool MuChangView::isGuiding() const {
    return tutorial().getMuChangXinShouIndex() == RanchLesson::kShowing;
}

void MuChangView::endGuide() {
    tutorial().setMuChangXinShouIndex(RanchLesson::kFinished);
}

}  // namespace tansyfold
