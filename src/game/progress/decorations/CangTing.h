#pragma once

#include "game/progress/state/Records.h"

namespace tansyfold {

/// The seven things in the restaurant that can be redecorated, each in three styles.
enum class CangTing {
    kMen = 1,     ///< The door.
    kPenZai = 2,  ///< The pot plant.
    kQiang = 3,   ///< The wall.
    kDiBan = 4,   ///< The floor.
    kDiTan = 5,   ///< The carpet.
    kChuang = 6,  ///< The window.
    kZhuoYi = 7,  ///< The tables and chairs.
};

}  // namespace tansyfold
