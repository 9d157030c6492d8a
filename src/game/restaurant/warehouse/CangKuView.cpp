/*
 * Runs the warehouse: its stock, the ingredients needed for a chosen dish, and selling. Touching a
 * shelf ticks off a need or, if stock is short, opens the go-to panel; when all needs are ticked
 * the cook button appears. Ticks and the lowered counts are only a display, and the stock itself
 * is charged in `startCooking`. From there the player goes to the recipe scene or, for a dish
 * cooked often enough, to the quick-cook panel. The needs panel and the selling panel take turns
 * on screen.
 */
#include "game/restaurant/warehouse/CangKuView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/Dishes.h"
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"
#include "game/restaurant/warehouse/CangKuQianWangView.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/ui/EffectManager.h"
#include "game/ui/ParManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

constexpr int kCookingsBeforeQuickCook = 2;
constexpr int kUntickedOpacity = 155;

/// The x of each entry when a dish has one, two or three needs. Four stay where the scene file has them.
constexpr float kEntryX[3][3] = {{150}, {0, 300}, {-100, 150, 400}};

int stockOf(Ingredient ingredient) {
    return CaiLiaoManager::getInstance().getCaiLiao(ingredient).num;
}

bool isUnlocked(const Node& node) {
    return CaiLiaoManager::getInstance().getCaiLiao(ingredientOf(node)).unlockLevel <=
           DengJiManager::getInstance().getDengJi();
}

}  // namespace

void CangKuView::onRun() {
    loadBackground("qx_csb/cangku_bj.csb");
    loadUI("qx_csb/cangku.csb");
    showInEnglish(ui("chushou/queding"), "ying/shi.png");
    showInEnglish(ui("chushou/quxiao"), "ying/fou.png");
    ui("chushou").setVisible(false);
    // Read before `addXuQiu`, which moves this node down to -200 and lets it rise back to the
    // height stored here.
    tableY_ = ui("zhizuo").position().y;
    addXinXi();
    addXuQiu();

    addButton(cookButton(), [this] {
        EffectManager::playToFlatToInit(cookButton());
        startCooking();
    });
    // The selling buttons lie over the shelves, so they are asked first.
    addSellingButtons();
    for (Node* icon : ui("cailiao").children()) {
        addTapButton(*icon, [this, ingredient = ingredientOf(*icon)] { addXuQiuSuccess(ingredient); });
    }
    run(wait(1.5f) >> call([this] { addXinShou(); }));
}

bool CangKuView::onTouchBegan(const Touch& touch) {
    if (!BaseView::onTouchBegan(touch)) return false;
    // The base class has accepted the touch, so a button has been chosen.
    const Node& button = *getClickNode();
    if (!XinShouManager::getInstance().isFinished()) return takeTutorialTouch(button);
    // Shelf icons count only while the needs panel can be touched; the other buttons are not
    // affected.
    return button.parent() != &ui("cailiao") || isTouchable(&needsPanel());
}

// Also run after a sale. It writes the real stock, replacing anything `addXuQiuNum` has shown.
void CangKuView::addXinXi() {
    for (const char* group : {"shuliang", "cailiao", "chushou/jiage", "chushou/shu"}) {
        for (Node* node : ui(group).children()) node->setVisible(isUnlocked(*node));
    }
    for (Node* lock : ui("suo").children()) lock->setVisible(!isUnlocked(*lock));
    for (const Node* count : ui("shuliang").children()) {
        // Relies on the visibility set above, so locked ingredients get no number.
        if (count->visible()) count->childAt<Label>(0).setNumber(stockOf(ingredientOf(*count)));
    }
}

// Starts the needs afresh, with all ticks cleared and the cook button hidden. Without a chosen
// dish, the panel stays hidden as well.
void CangKuView::addXuQiu() {
    const bool dishChosen = CaiManager::getInstance().getZhiZuoCai() != Dish::kNone;
    needsPanel().setVisible(dishChosen);
    cookButton().setVisible(false);
    if (!dishChosen) return;
    ZhuUiView::get().addChuShouVisible(false);
    addXuQiuXinXi();
    ui("zhizuo").setY(-200);
    ui("zhizuo").run(moveToY(tableY_, 0.4f));
}

void CangKuView::addXuQiuXinXi() {
    const std::vector<ZHIZUO_PRO> needs = CaiLiaoManager::getInstance().getZhiZuoCaiLiao();
    const std::vector<Node*> entries = needsPanel().children();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Node& entry = *entries[i];
        entry.setVisible(i < needs.size());
        entry.child("dui").setVisible(false);
        Sprite& picture = entry.child<Sprite>("cailiao");
        picture.setOpacity(kUntickedOpacity);
        // Entries beyond the last need stop here, because `needs[i]` would be out of range. With
        // no needs at all, this also avoids `needs.size() - 1`.
        if (!entry.visible()) continue;
        picture.setPicture(numberedPicture("QX/CK/shicai_xuqiu/xuqiusucai_", idOf(needs[i].caiLiaoId)));
        entry.child<Label>("num").setNumber(needs[i].num);
        // Two needs use the second row, x = 0 and 300. Four are more than the table's three rows
        // and are left alone.
        if (needs.size() <= std::size(kEntryX)) entry.setX(kEntryX[needs.size() - 1][i]);
    }
}

// An ingredient the dish does not need changes no tick, but still reaches the checks at the end.
void CangKuView::addXuQiuSuccess(Ingredient ingredient) {
    const std::vector<ZHIZUO_PRO> needs = CaiLiaoManager::getInstance().getZhiZuoCaiLiao();
    const auto need = std::ranges::find(needs, ingredient, &ZHIZUO_PRO::caiLiaoId);
    if (need != needs.end()) {
        // Having exactly the needed amount is enough: 3 in stock for a need of 3 is accepted.
        if (stockOf(ingredient) < need->num) {
            open<CangKuQianWangView>().addMuBiao(comesFromRanch(ingredient) ? CURRENTSCENE::kRanch
                                                                            : CURRENTSCENE::kFarm);
            return;
        }
        // The panel's entries are in the order of the needs, as `addXuQiuXinXi` filled them, so
        // the third need is child 2.
        const Node& entry = needsPanel().childAt(static_cast<int>(need - needs.begin()));
        Node& tick = entry.child("dui");
        // A second touch must not repeat the flight and the count.
        if (tick.visible()) return;
        tick.setVisible(true);
        EffectManager::playToFlatToInit(tick);
        entry.child("cailiao").setOpacity(kOpaque);
        addXuQiuFei(ingredient, entry.child("cailiao"));
        addXuQiuNum(ingredient, need->num);
    }
    offerCookingIfReady();
    // Comes after `offerCookingIfReady`, which may have moved the lesson on.
    addXinShou();
}

void CangKuView::addXuQiuFei(Ingredient ingredient, const Node& target) {
    Node& icon = *ui("cailiao").findByTag(idOf(ingredient));
    // The flying copy belongs to the whole scene, so both ends of its path are converted from
    // world space into that of `ui()`. The icon itself stays on the shelf.
    Sprite& copy = ui().add<Sprite>(icon.as<Sprite>()->picture());
    copy.setPosition(ui().toLocal(icon.worldPosition()));
    copy.run(moveTo(ui().toLocal(target.worldPosition()), 0.3f) >> removeSelf());
}

void CangKuView::addXuQiuNum(Ingredient ingredient, int amount) {
    // Shows what would be left without taking it: a stock of 5 and a need of 2 show 3, while the
    // manager still holds 5.
    ui("shuliang").findByTag(idOf(ingredient))->childAt<Label>(0).setNumber(stockOf(ingredient) - amount);
}

void CangKuView::offerCookingIfReady() {
    // Hidden entries are not needs, so they do not hold the button back.
    const auto isOpen = [](const Node* entry) { return entry->visible() && !entry->child("dui").visible(); };
    cookButton().setVisible(std::ranges::none_of(needsPanel().children(), isOpen));
    if (!cookButton().visible()) return;
    ParManager::addWanChengXiaoParticle(cookButton(), true);
    // This method can run again while the button is visible, so the old animation is stopped
    // before a new one starts.
    cookButton().stopActions();
    EffectManager::playScale(cookButton());

    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kTapSaladEgg)) tutorial.setXinShouIndex(Lesson::kTapCookSalad);
}

void CangKuView::startCooking() {
    sound().playEffect("QX/CK/zhizuo.mp3");
    passCookingLesson();
    // The ingredients are paid for here, before the choice between recipe and quick cook, so both
    // ways cost the same.
    CaiLiaoManager::getInstance().addZhiZuo();

    CaiManager& dishes = CaiManager::getInstance();
    // A copy, so the test below uses the count from before `changeCaiZhiZuo`. Counts of 0 and 1
    // lead to the recipe, 2 and above to the quick-cook panel.
    const CAI_PRO before = dishes.getCai(dishes.getZhiZuoCai());
    if (!before.openEffect) dishes.changeCaiOpenEffect(before.id);
    dishes.changeCaiZhiZuo(before.id);
    if (before.zhiZuo < kCookingsBeforeQuickCook) {
        ScreenManager::getInstance().changeScene(recipeSceneOf(before.id));
    } else {
        UiLayer::getInstance().open<CangKuKuaiSuView>();
    }
}

void CangKuView::addSellingButtons() {
    Node& panel = ui("chushou");
    addTapButton(panel.child("queding"), [this] {
        sale_.addChuShouDing(ui("chushou"));
        // The sale changes the stock, so the shelf counts are written again.
        addXinXi();
    });
    addTapButton(panel.child("quxiao"), [this] { removeChuShou(); });
    for (const Node* row : panel.child("shu").children()) {
        // Captured by value below, as each button has to remember its own row's ingredient after
        // the loop.
        const Ingredient ingredient = ingredientOf(*row);
        addTapButton(row->child("jia"), [this, ingredient] { sale_.change(ui("chushou"), ingredient, 1); });
        addTapButton(row->child("jian"), [this, ingredient] { sale_.change(ui("chushou"), ingredient, -1); });
    }
}

void CangKuView::addChuShou() {
    ui("zhizuo").setVisible(false);
    ui("chushou").setVisible(true);
    Sale::addChuShouJiaGe(ui("chushou"));
    sale_.addChuShouNum(ui("chushou"));
}

void CangKuView::removeChuShou() {
    ZhuUiView::get().setVisible(true);
    ui("zhizuo").setVisible(true);
    ui("chushou").setVisible(false);
    // Builds the needs panel anew, and hides it again if no dish is chosen, although its parent
    // node has just been shown.
    addXuQiu();
}

}  // namespace tansyfold
