#pragma once

#include "engine/Stage.h"
#include "engine/nodes/Node.h"

namespace tansyfold {

/// Base of a node of which the root scene holds exactly one for the whole run.
template <class T>
class RootLayer {
public:
    /// Made on first use, which may come before it has its place in the root scene.
    static T& getInstance() { return stage().instance<Slot>().layer; }
    static T& addTo(Node& root) { return root.addChild(std::move(stage().instance<Slot>().unplaced)); }

private:
    struct Slot {
        std::unique_ptr<T> unplaced = makeNode<T>();
        T& layer = *unplaced;
    };
};

}  // namespace tansyfold
