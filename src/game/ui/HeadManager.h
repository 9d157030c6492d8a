#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

/// Which point of a node a hand goes to. Guide hands know only `kPosition`; all else is their centre.
enum class HEADPOSITION { kPosition = 1, kBottomLeft = 4, kRightEdge = 6, kMiddle = 8 };

/// Puts the pointing hands that show a child what to do on `EffectLayer`, and removes them by kind.
/// A hand stays where its node was when it was added.
class HeadManager {
public:
    /// A tapping hand. It ends every other tap, drag and guide hint.
    static void addClickHead(const Node& node, HEADPOSITION where = HEADPOSITION::kMiddle);
    static bool hasClickHead();
    /// A hand that shows a drag. Points are window points.
    static void addMoveHead(Vec2 from, Vec2 to);
    static void addMoveHead(const Node& from, Vec2 to) { addMoveHead(from.worldPosition(), to); }
    static void addMoveHead(const Node& from, const Node& to) { addMoveHead(from, to.worldPosition()); }
    static void addMoveHead(const std::vector<Vec2>& points);
    static void addCircleHead(const Node& node);

    /// Guides: a bobbing hand, a hand that swings sideways or up and down beside an arrow, a turning sign and
    /// a glowing ring.
    static void addGuideHead(const Node& node, HEADPOSITION where = HEADPOSITION::kMiddle);
    static void addGuideHeadZuoYou(const Node& node, HEADPOSITION where = HEADPOSITION::kMiddle);
    static void addGuideHeadShangXia(const Node& node, HEADPOSITION where = HEADPOSITION::kMiddle);
    static void addXuanZhuanGuideHead(const Node& node, float factor = 1);
    static void addParticleGuideHead(const Node& node, float factor = 1);
    /// The one hand that points at a tool: from above when flipped, else from below.
    static Node& addToolHead(const Node& tool, bool flipped = true);

    static void removeClickHead();
    static void removeMoveHead();
    static void removeCircleHead();
    static void removeGuideHead();
    /// Only the first guide piece that carries the node's tag.
    static void removeGuideHead(const Node& node);
    static void removeToolHead();
    static void setMoveHeadVisible(bool visible);
};

}  // namespace tansyfold
