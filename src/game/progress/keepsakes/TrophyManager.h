#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/state/Records.h"

namespace tansyfold {

/// One trophy and its place on the shelf.
struct TROPHY_TYPE {
    int id = 0;
    int x = 0;
    int y = 0;
    bool open = false;  ///< Won.

    bool isPlaced() const { return x != 0 || y != 0; }
};

/// The nine trophies. Every change is saved.
class TrophyManager : public Singleton<TrophyManager> {
public:
    static constexpr int kTrophyCount = 9;

    TrophyManager();

    std::vector<TROPHY_TYPE> trophyList;

    /// A trophy that does not exist counts as not won.
    TROPHY_TYPE getTrophy(int id) const;
    void openTrophy(int id);
    void changeTrophyPosition(int id, int x, int y);

    /// The trophy won last and not yet shown, or 0.
    int getNewOpenTrophy() const { return newOpenTrophy_; }
    void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }
    /// Presents that trophy, and tells whether there was one.
    bool getIsNewOpenTrophy();

private:
    int newOpenTrophy_ = 0;
};

}  // namespace tansyfold
