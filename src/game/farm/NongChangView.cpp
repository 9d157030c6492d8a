/*
 * Supplies the farm's side of the shared plot scene: it picks crop pictures by age, starts care,
 * and steers touches while the main tutorial runs. The base class calls the overrides from its
 * refresh each second and from its touch handling, and plot data lives in the NongChangManager
 * singleton, not in the view. Planting writes the table first and refreshes afterwards. Until the
 * tutorial is finished, crops ripen at once and a touch counts only on the node of the present
 * lesson.
 */
#include "game/farm/NongChangView.h"

#include "engine/actions/Actions.h"
#include "game/farm/Ghost.h"
#include "game/farm/NongChangManager.h"
#include "game/farm/PlotSigns.h"
#include "game/farm/TutorialGate.h"
#include "game/farm/care/NongChangShaChongView.h"
#include "game/farm/shops/NongChangZhongView.h"
#include "game/progress/state/LocalManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/hud/ZhuUiView.h"

namespace tansyfold {
namespace {

constexpr int kTutorialPlot = 1;
/// The place in a bubble of the pests, with which the guide introduces care.
constexpr int kGuidedCare = 2;

// The values are part of the picture names, so a half-grown crop loads a file that ends in _2.png.
enum Growth { kSprout = 1, kHalfGrown = 2, kRipe = 3 };

XinShouManager& tutorial() {
    return XinShouManager::getInstance();
}

}  // namespace

NongChangView::NongChangView()
    : NongMuChangJinDuView({.plots = NongChangManager::getInstance(),
                            .backgroundFile = "qx_csb/QX_bj.csb",
                            .sceneFile = "qx_csb/QX.csb",
                            .grounds = "tian",
                            .occupants = "cai",
                            .careRollSeconds = 30,
                            .speedUpPrice = 50,
                            .improvement = Deed::kPlotImproved}) {}

void NongChangView::onRun() {
    NongMuChangJinDuView::onRun();
    addCaiHuang();
    run(wait(1.5f) >> call([this] { addXinShou(); }));
}

// The holder sways while the pop-in scales the crop inside it, so the two scalings do not
// overwrite each other.
void NongChangView::addCaiHuang() {
    for (Node* holder : ui("cai").children()) holder->run(forever(scaleTo({1, 1.05f}, 1) >> scaleTo(1, 1)));
}

// Growing

std::string NongChangView::getCaiImage(NONGCHANG_TYPE crop, int stage) {
    return "QX/QX/zhongzhi_" + std::string(produceOf(crop).stem) + "_" + std::to_string(stage) + ".png";
}

void NongChangView::dressGround(Sprite& ground, const Plot& plot) {
    ground.setPicture("QX/QX/nongtian_" + levelInName(plot) + ".png");
}

void NongChangView::openShop(Node& ground) {
    openOnTop(makeNode<NongChangZhongView>(*this, ground));
}

void NongChangView::plant(int id, NONGCHANG_TYPE crop) {
    countDeed(Deed::kCropPlanted);
    NongChangManager::getInstance().changeNongChangZhong(id, crop, plotClock());
    refresh(Refresh::kNewcomer);
    addXinShou();

    if (!tutorial().isFinished() || tutorial().getZhongZhiXinShouIndex() != CareLesson::kNotStarted) return;
    // Saved as finished before it shows, so that it never shows twice.
    endGuide();
    LocalManager::getInstance().writeLocal_XinShou2();
    // Only the value in memory says kShowing, which makes the forced care event below show the
    // guided bubble.
    tutorial().setZhongZhiXinShouIndex(CareLesson::kShowing);
    addShiJian(true);
}

// A length of 0 makes a tutorial crop harvestable at once: with 0 seconds left the harvest button
// shows, and one second later the ripe picture follows.
int NongChangView::growthTimeOf(const Plot& plot) const {
    return tutorial().isFinished() ? plot.growthTime() : 0;
}

void NongChangView::showOccupant(Node& holder, const Plot& plot, Refresh why) {
    holder.setVisible(!plot.empty());
    if (plot.empty()) return;

    const int total = growthTimeOf(plot);
    const int grown = plot.elapsed();
    // At level 1 the total is 60, so the sprout lasts through second 30, the half-grown picture
    // through 60, and the ripe one starts at 61.
    auto& crop = holder.childAt<Sprite>(0);
    crop.setPicture(getCaiImage(plot.crop(), grown > total       ? kRipe
                                             : grown > total / 2 ? kHalfGrown
                                                                 : kSprout));
    // In this one second the picture set above is still the sprout; the fade hides the swap, and
    // later refreshes choose the picture by age again.
    if (grown == total / 2) {
        sound().playEffect("QX/QX/bianhua.mp3");
        holder.run(fadeOut(0.1f) >> withNode([picture = getCaiImage(plot.crop(), kHalfGrown)](Node& faded) {
                       faded.childAt<Sprite>(0).setPicture(picture);
                   }) >>
                   fadeIn(0.1f));
    }
    // A kNewcomer refresh runs over all plots, so the age test keeps older crops from popping in
    // again.
    if (why == Refresh::kNewcomer && grown >= 0 && grown <= 1) {
        crop.setScale(0);
        crop.run(scaleTo(1, 0.3f));
    }
}

Ingredient NongChangView::yieldOf(const Plot& plot) const {
    return NongChangManager::getZhongZiCaiLiao(plot.crop());
}

void NongChangView::flyOff(Node& holder) {
    const auto& crop = holder.childAt<Sprite>(0);
    addGhost(ui(), crop, crop.worldBox().centre(), 100, 0.3f);
}

// Care

void NongChangView::askForCare(Node& bubble) {
    if (bubble.visible()) return;
    bubble.setVisible(true);
    showOnly(bubble, isGuiding() ? kGuidedCare : stage().random().below(bubble.childCount()));
    if (isGuiding()) tutorial().addStepZhongZhi(&bubble.childAt(kGuidedCare));
}

void NongChangView::startCare(std::string_view care, int id) {
    // Captures only the id, so it needs no view; the new time shows at the next routine refresh.
    const Callback hasten = [id] {
        NongChangManager::getInstance().changeNongChangZhongTime(id, kCareSeconds);
    };
    if (care == "feiliao") addChore(id, "qx_csb/QX_feiliao_animate.csb", "daotang.mp3", hasten);
    if (care == "shuihu") addChore(id, "qx_csb/QX_shui_animate.csb", "pentou.mp3", hasten);
    if (care == "chong") {
        // addChore() pays the coins itself, but the pest game does not go through it, so the
        // reward is handed over as a second callback.
        openOnTop(makeNode<NongChangShaChongView>(CareReward{hasten, [this, id] { addDiaoJin(id); }}));
    }
}

bool NongChangView::isGuiding() const {
    return tutorial().getZhongZhiXinShouIndex() == CareLesson::kShowing;
}

// Needs no save, as plant() stored the finished state before the guide showed.
void NongChangView::endGuide() {
    tutorial().setZhongZhiXinShouIndex(CareLesson::kFinished);
}

// The main tutorial

Node* NongChangView::lessonTarget() const {
    switch (tutorial().getXinShouIndex()) {
    case Lesson::kTapPlot:
        return &partOf("tian", kTutorialPlot);
    case Lesson::kTapHarvest:
        return &partOf("jindu", kTutorialPlot).child("shouhuo");
    case Lesson::kTapUpgradeMode:
        return &ZhuUiView::get().part("shengji");
    case Lesson::kTapUpgradeSign:
        return &partOf("shengji", kTutorialPlot);
    case Lesson::kLeaveUpgradeMode:
        return &ZhuUiView::get().part("shengji_guanbi");
    case Lesson::kTapRestaurant:
        return &ZhuUiView::get().part("canting");
    default:
        return nullptr;
    }
}

void NongChangView::addXinShou() {
    if (tutorial().isAt(Lesson::kEnteringFarm)) tutorial().setXinShouIndex(Lesson::kTapPlot);
    if (Node* target = lessonTarget()) tutorial().addStep(target);
}

bool NongChangView::onTouchBegan(const Touch& touch) {
    if (tutorial().isFinished()) return NongMuChangJinDuView::onTouchBegan(touch);

    setClickNode(nullptr);
    // Looked up once before the lesson can move on, so the click node stays the one touched even
    // when addXinShou() points at the next.
    Node* target = lessonTarget();
    const auto passes = [&](Lesson step, Lesson next) {
        return target && passesLesson(step, next, *target, touch.location);
    };
    if (passes(Lesson::kTapHarvest, Lesson::kTapUpgradeMode)) {
        addXinShou();
    } else if (!passes(Lesson::kTapPlot, Lesson::kSeedPanelOpening) &&
               !passes(Lesson::kTapUpgradeSign, Lesson::kConfirmUpgrade)) {
        return false;
    }
    setClickNode(target);
    return true;
}

}  // namespace tansyfold
