/*
 * Counts measurements in slots of a hundredth of a millisecond, and tells their mean, their usual
 * limit and their worst.
 */
#include "probes/Timings.h"

#include <algorithm>
#include <numeric>

#include "Meter.h"

namespace tansyfold {

void Timings::add(double milliseconds, const std::string& place) {
    // 0.057 ms falls into slot 5; 10 ms and more share the last slot.
    ++counts_[std::min(static_cast<std::size_t>(milliseconds / kStep), counts_.size() - 1)];
    sum_ += milliseconds;
    // Of equals, the first keeps its place.
    if (milliseconds <= worst_) return;
    worst_ = milliseconds;
    worstPlace_ = place;
}

void Timings::tell(const std::string& name) const {
    std::vector<int> within(counts_.size());
    std::partial_sum(counts_.begin(), counts_.end(), within.begin());
    // Of 1000 measurements, finds the first slot by which 990 have been counted.
    const auto step = std::ranges::lower_bound(within, within.back() - within.back() / 100);
    meter::tell(name, sum_ / within.back());
    // The upper edge of that slot: slot 5 tells 0.06.
    meter::tell("usual-" + name, static_cast<double>(step - within.begin() + 1) * kStep);
    meter::tell("worst-" + name, worst_, worstPlace_);
}

}  // namespace tansyfold
