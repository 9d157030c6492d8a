/*
 * Each call of work() makes one move that depends on the scene and the panel on show, so a longer
 * job takes repeated calls. An order whose dish has run out leads to the warehouse, where a
 * missing ingredient becomes errand_. That member carries the purpose over to the farm or the
 * ranch, where a plot is filled and harvested until it is empty again.
 */
#include "game/farm/MuChangManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/Dishes.h"
#include "support/Farming.h"
#include "support/Restaurant.h"
#include "whole_game/Child.h"

// The day's work: serve what is ordered, cook what has run out, grow what is short.

namespace tansyfold {
namespace {

constexpr double kGlanceSeconds = 0.6;
constexpr double kGrowingSeconds = 60;
/// No seed or animal costs more.
constexpr int kDearestPrice = 250;

// Tries the kinds in turn from number 1. Nothing else ends the search, so the ingredient must be
// one that some Kind yields.
template <class Kind>
Kind sourceOf(Ingredient ingredient) {
    auto kind = static_cast<Kind>(1);
    while (produceOf(kind).yield != ingredient) kind = static_cast<Kind>(idOf(kind) + 1);
    return kind;
}

CURRENTSCENE homeOf(Ingredient ingredient) {
    return comesFromRanch(ingredient) ? CURRENTSCENE::kRanch : CURRENTSCENE::kFarm;
}

int plotFor(Ingredient ingredient) {
    const bool swims = ingredient == Ingredient::kShrimp || ingredient == Ingredient::kFish;
    return swims ? MuChangManager::kFirstPond : 1;
}

}  // namespace

void Child::work() {
    // While the tutorial lasts, the child does nothing unasked.
    if (!XinShouManager::getInstance().isFinished()) return wait(kGlanceSeconds);
    if (currentScene() == CURRENTSCENE::kRestaurant) return waitOnTables();
    if (currentScene() == CURRENTSCENE::kWarehouse && find("zhizuo/xuqiu")) return gatherIngredients();
    if (find("shengji_guanbi")) return farming::tapAndSettle(*this, "shengji_guanbi");
    if (errand_ && currentScene() == homeOf(*errand_)) return tendPlot();
    tap("canting");
}

void Child::waitOnTables() {
    errand_.reset();
    const std::vector<Order> orders = ordersSeen(*this);
    if (orders.empty()) return wait(kGlanceSeconds);

    const Order order = orders.front();
    const int portions = portionsSeen(*this, order.dish);
    if (portions == 0) return takeToWarehouse(*this, order.dish);
    serve(*this, order);
    // Counts only if exactly one portion has gone: of 3 before, 2 must be left.
    if (portionsSeen(*this, order.dish) == portions - 1) ++served;
}

void Child::gatherIngredients() {
    if (tickNeeds(*this)) return tap("zhizuo/zhizuo");
    errand_ = needsSeen(*this).front();
    tap("kuang/queding");
}

void Child::takeFreePack() {
    farming::tapAndSettle(*this, "chognzhi");
    if (const Node* pack = find("qian1")) tap(*pack);
}

void Child::tendPlot() {
    const int plot = plotFor(*errand_);
    const Node& header = farming::partOf(*this, "jindu", plot);
    if (!isShown(header)) {
        // With 249 this call only goes for the pack. Planting waits for a later call that finds
        // 250 or more, enough for the dearest choice.
        if (saved("jinbi") < kDearestPrice) return takeFreePack();
        if (comesFromRanch(*errand_)) return farming::stock(*this, plot, sourceOf<MUCHANG_TYPE>(*errand_));
        return farming::plant(*this, plot, sourceOf<NONGCHANG_TYPE>(*errand_));
    }

    skipClock(kGrowingSeconds);
    const std::string stock = "cailiao" + std::to_string(idOf(*errand_)) + "_num";
    const int before = saved(stock);
    farming::harvest(*this, plot);
    if (saved(stock) > before) harvested.insert(*errand_);
    // While the header still shows, the errand stays, so the next visit skips another 60 seconds
    // and harvests again.
    if (!isShown(header)) errand_.reset();
}

}  // namespace tansyfold
