#pragma once

#include "engine/Singleton.h"
#include "engine/nodes/Node.h"

namespace tansyfold {

/// Puts a selection frame on a node, and sees to it that there is never more than one.
class SelectOperateManager : public Singleton<SelectOperateManager> {
public:
    /// The corners bound where the node may be moved, in its parent's space.
    void addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop);
    void addSelectOperateNoMove(Node& node);
    void removeSelectOperate();
    /// Forgets the frame without removing it.
    void clearSelectOperate() { frame_ = nullptr; }

private:
    void select(Node& node, std::unique_ptr<Node> frame);

    Handle<Node> frame_;
};

}  // namespace tansyfold
