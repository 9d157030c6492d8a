#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

class DropView;

/// The game's catalogue of small animations on nodes. `rest` is the scale that the node normally has.
class EffectManager {
public:
    /// The squash of a pressed button. It stops the node's other actions, its pulse too.
    static void playToFlatToInit(Node& node, Vec2 rest);
    static void playToFlatToInit(Node& node, float rest = 1) { playToFlatToInit(node, Vec2{rest, rest}); }
    /// The endless pulse of a button that wants a tap, and a slow, gentle one.
    static void playScale(Node& node, Vec2 rest);
    static void playScale(Node& node, float rest = 1) { playScale(node, Vec2{rest, rest}); }
    static void playScaleMan(Node& node, Vec2 rest = {1, 1});

    static void playBySmallToBig(Node& node, Vec2 rest = {1, 1});
    static void playByBigToSmall(Node& node, Vec2 rest = {1, 1});
    static void addToBigUI(Node& node);
    static void removeToBigUI(Node& node);
    static void playShake(Node& node);
    /// Jumps on the spot; for ever when `count` is 0.
    static void playJump(Node& node, int count);

    /// Fades in from nothing, and out, in 0.3 s.
    static void addJianYin(Node& node);
    static void removeJianYin(Node& node, bool thenHide);
    /// Drops into place from above.
    static void addDiaoLuo(Node& node, float height = 100);
    static void addPinTu(Node& node);

    /// Slides a tool in from its own side. Its opacity is 254 until it is in place, where the view that it is
    /// dragged in puts its hand on it.
    static void addToolEffect(DropView& view, Node& tool, bool handFlipped = true);
    static void removeToolEffect(Node& tool);

    /// Puts a tick on the node.
    static void addDuiGou(Node& node);
    /// Makes a pair of closed eyes blink for ever.
    static void addZhaYan(Node& eyelids);
    /// The black cover between two cooking screens: whole from 0.5 s to 1.5 s, gone at 2 s.
    static void addZhuanChang();
    /// The camera's flash.
    static void addPrintScreen();

    /// A picture stretched over the whole window.
    static std::unique_ptr<Node> makeWindowCover(const std::string& picture);
};

}  // namespace tansyfold
