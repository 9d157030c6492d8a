#pragma once

#include <optional>
#include <string>

#include "engine/nodes/Node.h"

namespace tansyfold {

/// How an item looks and works in the hand.
struct Carry {
    /// The picture that is carried; a copy of the item when empty.
    std::string picture;
    float scale = 1.2f;
    /// The point of the picture that is under the finger; at first that is (0.8, 0.2).
    std::optional<Vec2> anchor;
    /// From the finger to the working end, in widths and heights of the picture. {0, 0} is the finger itself.
    Vec2 tip{-0.3f, 0.3f};
    float angle = 0;
    /// The item stays where it is, as a block of butter does.
    bool keepsItem = false;
};

inline const Carry kKnife{
    .picture = "QX/CF/caidao.png", .scale = 1, .anchor = kCentre, .tip = {-0.33f, 0.25f}};

/// The knife, when it cuts with the middle of its blade.
inline const Carry kMidBlade{
    .picture = kKnife.picture, .scale = 1, .anchor = kCentre, .tip = {-0.14f, 0.24f}};

/// A heap of cut pieces, held by its middle and dropped where the finger is.
inline Carry heap(std::string picture, float scale) {
    return {.picture = std::move(picture), .scale = scale, .anchor = kCentre, .tip = {0, 0}};
}

/// How a step shows which item to take.
enum class Hint {
    kNone,
    kMoveHand,          ///< a hand goes from the item to its target
    kHandAbove,         ///< a hand comes down on the item
    kHandBelow,         ///< a hand rises to it
    kSlideIn,           ///< the item slides in, then gets the hand above
    kSlideInHandBelow,  ///< the same with the hand below
};

/// How the target is marked while the item is in the hand.
enum class Guide { kNone, kPoint, kTurn, kLeftRight, kUpDown };

}  // namespace tansyfold
