#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/state/Records.h"

namespace tansyfold {

/// One card of the collection.
struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    bool open = false;  ///< Collected.
};

/// The album of twelve picture cards.
class CollectionManager : public Singleton<CollectionManager> {
public:
    static constexpr int kCardCount = 12;

    CollectionManager() {
        for (int id = 1; id <= kCardCount; ++id)
            collectList.push_back({.id = id, .value = 5 + 100 * (id - 1)});
    }

    std::vector<COLLECT_TYPE> collectList;

    /// A card that does not exist counts as not collected.
    COLLECT_TYPE getCollect(int id) const {
        const COLLECT_TYPE* card = findRecord(collectList, id);
        return card ? *card : COLLECT_TYPE{};
    }

    /// Lists and trays report here that an item was used. No use wins a card in this game.
    void openCollect() {}
};

}  // namespace tansyfold
