#pragma once

#include <string>
#include <vector>

#include "game/ui/DropView.h"

namespace tansyfold {

/// Where a tool rests in its tray.
struct TOOLPOSITION {
    /// The group's name followed by the tool's.
    std::string name;
    int tag = 0;
    Vec2 position;
    float rotation = 0;
};

/// When a touch on a tool becomes a drag.
enum class TOOL_DROP_TYPE { kOnTouch = 1, kOnPull = 2 };

/// The ways a tray comes and goes.
enum class TOOL_COME_ROTAION { kInFromRight = 1, kOutToRight = 2, kOutDownwards = 3, kInFromBelow = 4 };

/// A tray of tools that the player taps or drags out.
///
/// A subclass loads a UI node whose child "tool" holds groups of tools. Two tools named "<base>_kai" and
/// "<base>_guan" are one box, open and closed.
class ToolView : public DropView {
public:
    void addComeAction(TOOL_COME_ROTAION slide, bool lockTouches);
    void addExitAction(TOOL_COME_ROTAION slide, bool lockTouches);
    /// Lets the node's children spring in from the right, one after another.
    void addTanChuBtn(Node& node);
    /// Puts every tool back and closes every box.
    void initTool();
    /// Opens the touched box if it was closed, and closes all others.
    void onDecodeHeZiState(const Node* touched);

    /// Ways for the tapped tool to answer.
    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    void onToolClickShake();
    /// Lifts and rocks the dragged tool, and puts it back.
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    void onForeverJumpTool(const std::string& name, bool reset);

    TOOL_DROP_TYPE getDropType() const { return dropType_; }
    void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    /// Tools are pulled leftwards out of a vertical tray, and upwards out of any other.
    bool getIsVertical() const { return isVertical_; }
    void setIsVertical(bool vertical) { isVertical_ = vertical; }
    /// The base name of the box that was opened last.
    const std::string& openBoxName() const { return openBoxName_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

    /// True when it has started a drag of the click node.
    virtual bool onToolDropBegan(const Touch&) { return false; }
    virtual void onToolDropMoved(const Touch&) {}
    virtual void onToolDropEnded(const Touch&) {}
    virtual void onToolClick(const Touch&) {}
    virtual void onCloseHeZi(const std::string&) {}

private:
    std::vector<Node*> tools() const;
    Node* toolAt(Vec2 point) const;
    void tryToDrag(const Touch& touch);
    void putBack(Node& tool) const;
    /// Hides the tool's shadow and lets the tool act.
    void lift(Node* tool, const Action& action);

    std::vector<TOOLPOSITION> toolPositions_;
    std::string openBoxName_;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_TYPE::kOnTouch;
    bool isVertical_ = false;
};

}  // namespace tansyfold
