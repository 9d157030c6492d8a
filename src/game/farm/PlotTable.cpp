/*
 * Keeps plot records in a vector whose order fixes their ids, and sends saved changes through one
 * helper that checks the id, applies the change and calls save(). Reads of an unknown id get a
 * fallback instead. A derived table supplies the rows and save().
 */
#include "game/farm/PlotTable.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/state/Records.h"

namespace tansyfold {
namespace {

std::size_t indexOf(int id) {
    return static_cast<std::size_t>(id - 1);
}

}  // namespace

void PlotTable::addPlots(std::initializer_list<Terms> rows) {
    for (const Terms& terms : rows) {
        // The id is the position plus one, so the first row gets 1, and reordering the rows
        // changes which terms an id stands for.
        plots_.push_back({.id = static_cast<int>(plots_.size()) + 1,
                          .upgradePrice1 = terms.upgradePrice1,
                          .upgradePrice2 = terms.upgradePrice2,
                          .requiredLevel = terms.requiredLevel,
                          .unlockPrice = terms.unlockPrice});
    }
}

bool PlotTable::has(int id) const {
    return id >= 1 && id <= std::ssize(plots_);
}

template <class Change>
void PlotTable::change(int id, Change apply) {
    if (!has(id)) return;
    apply(plots_[indexOf(id)]);
    save();
}

const Plot& PlotTable::get(int id) const {
    // The fallback needs at least one row, because back() on an empty vector is undefined.
    return has(id) ? plots_[indexOf(id)] : plots_.back();
}

int PlotTable::growthTime(int id) const {
    // An unknown id gets a default plot's time, not the last record's as get() would give.
    return has(id) ? get(id).growthTime() : Plot{}.growthTime();
}

bool PlotTable::anyRipe() const {
    return std::ranges::any_of(
        plots_, [](const Plot& plot) { return plot.open && !plot.empty() && plot.secondsLeft() <= 0; });
}

bool PlotTable::anyUpgradeFor(int coins) const {
    return std::ranges::any_of(plots_, [coins](const Plot& plot) {
        const std::optional<int> price = plot.upgradePrice();
        return plot.open && price && coins >= *price;
    });
}

void PlotTable::unlock(int id) {
    change(id, [](Plot& plot) { plot.open = true; });
}

void PlotTable::markAnnounced(int id) {
    change(id, [](Plot& plot) { plot.openEffect = true; });
}

void PlotTable::upgrade(int id) {
    change(id, [](Plot& plot) { plot.level = saturatingAdd(plot.level, 1); });
}

void PlotTable::fill(int id, int kind, int time) {
    change(id, [=](Plot& plot) {
        plot.kind = kind;
        plot.startTime = time;
        plot.eventCount = 0;
        plot.ready = false;
    });
}

void PlotTable::hasten(int id, int seconds) {
    // An earlier start leaves less time to wait: 1000 hastened by 300 becomes 700. Widening before
    // the minus keeps the smallest int from overflowing.
    change(id, [=](Plot& plot) { plot.startTime = saturatingAdd(plot.startTime, -std::int64_t{seconds}); });
}

void PlotTable::countEvent(int id) {
    change(id, [](Plot& plot) { plot.eventCount = saturatingAdd(plot.eventCount, 1); });
}

void PlotTable::markReady(int id) {
    // Bypasses change(), which would save the table.
    if (has(id)) plots_[indexOf(id)].ready = true;
}

}  // namespace tansyfold
