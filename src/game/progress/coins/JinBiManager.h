#pragma once

#include "engine/Singleton.h"
#include "engine/core/Geometry.h"

namespace tansyfold {

class Node;

/// The player's coins. Every gain and payment is saved, and shown by coins that fly to or from the HUD.
class JinBiManager : public Singleton<JinBiManager> {
public:
    int getJinBi() const { return jinBi_; }
    void setJinBi(int balance) { jinBi_ = balance; }

    /// A gain. Without a node, nothing is shown.
    void addJinBi(int amount, const Node* from);
    /// A payment, which counts toward the spending tasks and achievement. The caller checks the balance
    /// first.
    void xiaoFeiJinBi(int amount, const Node* to);

    /// Three coins fly from a point of the world to the HUD's counter.
    void addJinBiFei(Vec2 from);
    /// The amount floats up from above the node.
    void addJinBiFeiJia(int amount, const Node& node);

private:
    int jinBi_ = 0;
};

}  // namespace tansyfold
