#include "game/farm/Plot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Stage.h"

namespace tansyfold {
namespace {

constexpr int kSlowestGrowth = 60;
constexpr std::int64_t kLongestSpan = 1'000'000'000;

}  // namespace

int Plot::growthTime() const {
    const bool upgraded = level > 1 && level <= kTopLevel;
    return upgraded ? kSlowestGrowth - (level - 1) * kSecondsSavedPerLevel : kSlowestGrowth;
}

int Plot::elapsed() const {
    const std::int64_t now = stage().now();
    std::int64_t seconds = now - startTime;
    // Once the clock has outgrown 32 bits, a start time only tells the low bits of its moment.
    if (now > std::numeric_limits<int>::max()) seconds = static_cast<std::uint32_t>(seconds);
    return static_cast<int>(std::clamp(seconds, -kLongestSpan, kLongestSpan));
}

std::optional<int> Plot::upgradePrice() const {
    if (level == 1) return upgradePrice1;
    if (level == 2) return upgradePrice2;
    return std::nullopt;
}

int plotClock() {
    return static_cast<int>(stage().now());
}

}  // namespace tansyfold
