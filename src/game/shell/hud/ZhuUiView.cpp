/*
 * Loads the five parts of the HUD, keeps their figures and badges fresh, and turns touches into
 * button presses. onRun() must come first, since the other methods reach for nodes inside the
 * parts it loads; it also starts the repeating refresh. changeScene() then sets what is visible
 * from the button table. A touch goes through admit(), which can move the tutorial on, and the
 * chosen row waits in pressed_ until the finger lifts.
 */
#include "game/shell/hud/ZhuUiView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "game/farm/MuChangManager.h"
#include "game/farm/NongChangManager.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/tasks/RenWuManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/hud/HudButtons.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr float kRefreshSeconds = 0.5f;

/// A step of the tutorial that a HUD button ends.
struct TutorialGate {
    Lesson step;
    std::string_view button;
    Lesson next;
};

// Steps can chain: at kLeaveUpgradeMode a touch on "shengji_guanbi" moves the guide to
// kTapRestaurant, which is itself a row that waits for "canting".
constexpr TutorialGate kGates[] = {
    {Lesson::kTapUpgradeMode, "shengji", Lesson::kTapUpgradeSign},
    {Lesson::kLeaveUpgradeMode, "shengji_guanbi", Lesson::kTapRestaurant},
    {Lesson::kTapRestaurant, "canting", Lesson::kEnteringRestaurant},
    {Lesson::kTapTasks, "renwu", Lesson::kTaskPanelOpening},
    {Lesson::kTapAchievements, "chengjiu", Lesson::kAchievementPanelOpening},
};

/// Whether a touch on the button counts just now. If a guide was waiting for it, the guide moves on.
bool admit(std::string_view button) {
    // Tested first, so neither a guide nor a pending level-up can block the way to a recipe's next
    // screen.
    if (button == "xiayibu") return true;

    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isFinished()) {
        const auto* gate = std::ranges::find(kGates, guide.getXinShouIndex(), &TutorialGate::step);
        // At a step without a row, every button that gets this far is refused; at a step with one,
        // only its own button passes.
        if (gate == std::end(kGates) || gate->button != button) return false;
        guide.removeQuan();
        guide.setXinShouIndex(gate->next);
        return true;
    }

    // With the tutorial over and no menu guide running, buttons respond unless a new level still
    // waits to be confirmed.
    if (!guide.isGuidingToMenuBook()) return !DengJiManager::getInstance().getIsShengJi();
    if (guide.getCaiDanXinShouIndex() != MenuLesson::kTapBook || button != "caidan") return false;
    guide.removeQuan();
    guide.setCaiDanXinShouIndex(MenuLesson::kSeeNewDish);
    return true;
}

bool canUpgradeHere() {
    const int coins = JinBiManager::getInstance().getJinBi();
    return (currentScene() == CURRENTSCENE::kFarm && NongChangManager::getInstance().anyUpgradeFor(coins)) ||
           (currentScene() == CURRENTSCENE::kRanch && MuChangManager::getInstance().anyUpgradeFor(coins));
}

bool canClaimTask() {
    return std::ranges::any_of(RenWuManager::getInstance().getCurrentRenWuList(), &RENWU_TYPE::isClaimable);
}

/// The "!" on a button, and when it shows.
struct Badge {
    const char* path;
    bool (*shows)();
};

constexpr Badge kBadges[] = {
    {"shengji/tanhao", canUpgradeHere},
    {"nongchang/tanhao", [] { return NongChangManager::getInstance().anyRipe(); }},
    {"muchang/tanhao", [] { return MuChangManager::getInstance().anyRipe(); }},
    {"chengjiu/tanhao", [] { return ChengJiuManager::getInstance().hasChengJiuNew(); }},
    {"renwu/tanhao", canClaimTask},
};

}  // namespace

ZhuUiView& ZhuUiView::get() {
    return stage().root().child<ZhuUiView>(kName);
}

Node& ZhuUiView::part(std::string_view path) const {
    for (const Node* each : children()) {
        if (Node* found = each->find(path)) return *found;
    }
    // The fallback lets a button that sits inside xinxi, at "xinxi/chognzhi", be named plainly as
    // "chognzhi".
    return uiShang_->child("xinxi").child(path);
}

void ZhuUiView::onRun() {
    const auto load = [this](const char* file, ALIGNTYPE corner, Vec2 shift = {}) -> Node& {
        Node& loaded = addChild(ReaderManager::getNodeFromStudio(file, {.align = corner}));
        loaded.setPosition(loaded.position() + shift);
        return loaded;
    };
    const Vec2 pastNotch{stage().safeArea().x, 0};
    // Up is positive, so a banner 50 high shifts the top right part by -50.
    const Vec2 belowBanner{0, -static_cast<float>(SDKManager::getInstance().getBannerHeight())};
    uiShang_ = load("qx_csb/zhu_ui_shang.csb", ALIGNTYPE::kTopLeft, pastNotch);
    uiZuo_ = load("qx_csb/zhu_ui_zuo.csb", ALIGNTYPE::kBottomLeft, pastNotch);
    uiYou_ = load("qx_csb/zhu_ui_you.csb", ALIGNTYPE::kBottomRight);
    uiYou1_ = load("qx_csb/zhu_ui_you1.csb", ALIGNTYPE::kBottomRight);
    uiYouShang_ = load("qx_csb/zhu_ui_youshang.csb", ALIGNTYPE::kTopRight, belowBanner);

    EffectManager::playScale(part("xiayibu"), kNextButtonScale);
    EffectManager::playScaleMan(part("cunqianguan"));
    changeLanguage();
    addTanHaoInit();

    const auto refresh = [this] {
        changeXinXi();
        changeCunQianGuan();
        addTanHao();
    };
    // The refresh comes before the wait, so the figures are filled in at the start and then about
    // every half second.
    run(forever(call(refresh) >> wait(kRefreshSeconds)));
}

void ZhuUiView::changeLanguage() {
    const LanguageManager& language = LanguageManager::getInstance();
    uiZuo_->child<Sprite>("caidan").setPicture(
        language.pick("QX/CT/caidananniu.png", "ying/caidananniu.png"));
    uiShang_->child<Sprite>("xinxi/chognzhi")
        .setPicture(language.pick("QX/UI/shuzhikuang/chognzhi.png", "ying/chognzhi.png"));
}

void ZhuUiView::changeScene() {
    const CURRENTSCENE scene = currentScene();
    const bool inRecipe = isRecipe(scene);
    // A range test: it depends on the order of CURRENTSCENE, and a value added between these two
    // would count as well.
    const bool atLarge = scene >= CURRENTSCENE::kRestaurant && scene <= CURRENTSCENE::kFarm;

    setVisible(scene != CURRENTSCENE::kHome);
    uiShang_->setVisible(atLarge || inRecipe);
    uiYou1_->setVisible(inRecipe);
    for (const auto& each : {uiZuo_, uiYou_, uiYouShang_}) each->setVisible(atLarge);
    // This also ends upgrade mode: the columns were just set anew, and "shengji_guanbi" is hidden
    // because its predicate is false in every scene.
    for (const HudButton& button : hudButtons()) part(button.name).setVisible(button.showsIn(scene));
    run(wait(1.5f) >> call([this] { addXinShou(); }));
}

void ZhuUiView::addNextVisible(bool show) {
    Node& next = part("xiayibu");
    next.setVisible(show);
    if (show) ParManager::addChuXianParticle(next);
}

void ZhuUiView::showUpgradeMode(bool on) {
    uiYou_->setVisible(!on);
    uiZuo_->setVisible(!on);
    part("shengji").setVisible(!on);
    part("shengji_guanbi").setVisible(on);
}

void ZhuUiView::addXinShou() {
    // The call comes 1.5 seconds after a scene change, by which time the player may have moved on,
    // so the scene is checked here.
    if (currentScene() != CURRENTSCENE::kRestaurant) return;
    XinShouManager& guide = XinShouManager::getInstance();
    if (guide.isAt(Lesson::kTapTasks)) guide.addStep(&part("renwu"));
    if (guide.isAt(Lesson::kTapAchievements)) guide.addStep(&part("chengjiu"));
}

void ZhuUiView::changeXinXi() {
    const DengJiManager& chef = DengJiManager::getInstance();
    // The new level stays a surprise until its panel is confirmed.
    const bool pending = chef.getIsShengJi();
    // With level 5 reached but not yet confirmed, the bar stands at 100 and the number reads 5 - 1
    // = 4.
    uiShang_->child<ProgressBar>("xinxi/dengji_bar").setPercent(pending ? 100 : chef.getShengJiJinDu());
    uiShang_->child<Label>("xinxi/dengji/num").setNumber(pending ? chef.getDengJi() - 1 : chef.getDengJi());
    uiShang_->child<Label>("xinxi/jinbi/num").setNumber(JinBiManager::getInstance().getJinBi());
}

void ZhuUiView::changeCunQianGuan() {
    uiYouShang_->child<Label>("cunqianguan/num")
        .setNumber(CunQianGuanManager::getInstance().getCunQianGuanQian());
}

void ZhuUiView::addTanHaoInit() {
    for (const Badge& badge : kBadges) EffectManager::playScale(part(badge.path));
}

void ZhuUiView::addTanHao() {
    for (const Badge& badge : kBadges) part(badge.path).setVisible(badge.shows());

    Node& achievements = part("chengjiu");
    // The particles follow the badge that was set just above. They are added only when absent, or
    // each refresh would pile up another set.
    if (!achievements.child("tanhao").visible()) {
        achievements.removeChild(ParManager::kHuanRaoName);
    } else if (!achievements.find(ParManager::kHuanRaoName)) {
        ParManager::addHuanRaoParticle(achievements);
    }
}

bool ZhuUiView::onTouchBegan(const Touch& touch) {
    for (const HudButton& button : hudButtons()) {
        Node& node = part(button.name);
        // The hit test must come before admit(), which can move the tutorial on. A refused button
        // does not end the search, so one that overlaps it further down the table may still take
        // the touch.
        if (!getIsClickNode(&node, touch.location) || !admit(button.name)) continue;
        setClickNode(&node);
        pressed_ = &button;
        return true;
    }
    return false;
}

void ZhuUiView::onTouchEnded(const Touch&) {
    // The button is pressed wherever the finger lifts, which keeps it in step with a guide that
    // moved on at touch down.
    if (!pressed_) return;
    sound().playClickToolDouDou();
    // A rest scale of 0, as for "cunqianguan", leaves alone the scaling that onRun() started.
    if (pressed_->restScale > 0) EffectManager::playToFlatToInit(*getClickNode(), pressed_->restScale);
    pressed_->press(*this);
}

}  // namespace tansyfold
