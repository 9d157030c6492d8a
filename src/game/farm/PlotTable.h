#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "game/farm/Plot.h"

namespace tansyfold {

/// The six records of the farm or of the ranch, and every change that can happen to one.
///
/// A change names its plot by id, does nothing for an unknown id, and saves the whole table.
class PlotTable {
public:
    virtual ~PlotTable() = default;

    /// All records in id order, for loading and saving.
    std::span<Plot> plots() { return plots_; }
    std::span<const Plot> plots() const { return plots_; }

    /// The record with this id, or else the last one.
    const Plot& get(int id) const;
    int growthTime(int id) const;
    /// Whether something on an open plot waits to be harvested.
    bool anyRipe() const;
    /// Whether this many coins pay for the next level of some open plot.
    bool anyUpgradeFor(int coins) const;

    void unlock(int id);
    void markAnnounced(int id);
    void upgrade(int id);
    void fill(int id, int kind, int time);
    void clear(int id) { fill(id, 0, 0); }
    void hasten(int id, int seconds);
    void countEvent(int id);
    /// The one change that is not saved.
    void markReady(int id);

protected:
    /// The fixed columns of one record.
    struct Terms {
        int upgradePrice1;
        int upgradePrice2;
        int requiredLevel;
        int unlockPrice;
    };

    /// Appends one closed, empty record for each row.
    void addPlots(std::initializer_list<Terms> rows);

private:
    virtual void save() const = 0;

    bool has(int id) const;
    template <class Change>
    void change(int id, Change apply);

    std::vector<Plot> plots_;
};

}  // namespace tansyfold
