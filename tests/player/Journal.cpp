/*
 * Counts recorded events of one kind whose subject equals the given text or ends in it after a
 * slash.
 */
#include "player/Journal.h"

#include <algorithm>

namespace tansyfold {

int Journal::count(std::string_view kind, std::string_view what) const {
    // "a.mp3" thus matches "x/a.mp3" but not "xa.mp3".
    const std::string asLastStep = '/' + std::string(what);
    return static_cast<int>(std::ranges::count_if(events, [&](const Event& event) {
        return event.kind == kind && (event.what == what || event.what.ends_with(asLastStep));
    }));
}

}  // namespace tansyfold
