/*
 * Lets the player tap the tools of a tray or drag them out, and remembers where each one belongs.
 * `onEnter` records the places that `putBack` and `initTool` restore. While a touch may still
 * become a tap, the click node holds the tool; once a drag has begun it is null, and the rest of
 * the touch goes to the drop methods. Boxes are pairs of tools, an open and a closed face, of
 * which one is shown at a time.
 */
#include "game/ui/trays/ToolView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/Actions.h"
#include "game/progress/keepsakes/CollectionManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr float kPullOutDistance = 60;
constexpr int kTapSlack = 50;
constexpr float kSlideSeconds = 0.5f;

/// One of the two looks of a box.
struct BoxFace {
    std::string base;
    bool open;
};

std::optional<BoxFace> boxFaceOf(const Node& tool) {
    const std::string& name = tool.name();
    // One character more than the ending is cut off, so "box_kai" and "box_guan" share the base
    // "box". The length test keeps the subtraction from wrapping round for the bare name "guan".
    if (name.size() <= 4) return std::nullopt;
    if (name.ends_with("kai")) return BoxFace{name.substr(0, name.size() - 4), true};
    if (name.ends_with("guan")) return BoxFace{name.substr(0, name.size() - 5), false};
    return std::nullopt;
}

// The group's name is part of the key, so tools in groups of different names can share a name. The
// tool must have a parent.
std::string homeNameOf(const Node& tool) {
    return tool.parent()->name() + tool.name();
}

Vec2 offStage(bool right) {
    constexpr float kDistance = 400;
    const Size window = stage().windowSize();
    // The distance grows with the window: one twice as wide as the design gives 800 to the right.
    return right ? Vec2{kDistance * window.width / kDesignSize.width, 0}
                 : Vec2{0, -kDistance * window.height / kDesignSize.height};
}

Action hop() {
    return jumpBy({}, 50, 1, 0.5f);
}

Action rise() {
    return moveBy({0, 30}, 0.2f);
}

Action rock(float degrees) {
    return forever(rotateTo(-degrees, 0.5f) >> rotateTo(degrees, 0.5f));
}

void showShadow(const Node& tool, bool visible) {
    if (Node* shadow = BaseView::getYingZi(tool)) shadow->setVisible(visible);
}

}  // namespace

void ToolView::onEnter() {
    dropType_ = TOOL_DROP_TYPE::kOnTouch;
    DropView::onEnter();
    for (Node* tool : tools()) {
        toolPositions_.push_back({homeNameOf(*tool), tool->tag(), tool->position(), tool->rotation()});
        RewardVideoManager::getInstance().addNodeLock(*tool, 0.2f);
    }
}

std::vector<Node*> ToolView::tools() const {
    std::vector<Node*> all;
    for (const Node* group : ui("tool").children()) {
        for (Node* tool : group->children()) all.push_back(tool);
    }
    return all;
}

Node* ToolView::toolAt(Vec2 point) const {
    for (const Node* group : ui("tool").children()) {
        std::vector<Node*> topmostFirst = group->children();
        // Where tools of one group overlap, the last child answers. Between groups, the earlier
        // one wins.
        std::ranges::reverse(topmostFirst);
        for (Node* tool : topmostFirst) {
            if (tool->name() != "noclick" && tool->name() != "yingzi" && getIsClickNode(tool, point))
                return tool;
        }
    }
    return nullptr;
}

bool ToolView::onTouchBegan(const Touch& touch) {
    setClickNode(toolAt(touch.location));
    if (!getClickNode()) return false;
    if (dropType_ == TOOL_DROP_TYPE::kOnTouch) tryToDrag(touch);
    return true;
}

void ToolView::onTouchMoved(const Touch& touch) {
    const Node* held = getClickNode();
    if (!held) return onToolDropMoved(touch);
    if (held->name() == "bg" || dropType_ != TOOL_DROP_TYPE::kOnPull) return;
    const Vec2 way = touch.location - touch.start;
    // The pull has a direction: leftwards if `isVertical_` is set, otherwise upwards. At a small
    // scale of 0.5, a pull of 30 is enough.
    if ((isVertical_ ? -way.x : way.y) >= kPullOutDistance * ScreenManager::getScreenSmallScale())
        tryToDrag(touch);
}

void ToolView::tryToDrag(const Touch& touch) {
    // If the tool is locked or the drag is refused, the click node stays, so the touch can still
    // end as a tap.
    if (!RewardVideoManager::getInstance().getNodeIsLock(*getClickNode()) && onToolDropBegan(touch))
        setClickNode(nullptr);
}

void ToolView::onTouchEnded(const Touch& touch) {
    Node* held = getClickNode();
    if (!held) {
        CollectionManager::getInstance().openCollect();
        return onToolDropEnded(touch);
    }
    const Vec2 way = touch.location - touch.start;
    // The fraction is dropped before comparing, so a way of 50.9 still counts as a tap.
    if (std::abs(static_cast<int>(way.x)) > kTapSlack || std::abs(static_cast<int>(way.y)) > kTapSlack)
        return;
    if (held->name() == "bg") return;

    sound().playClickTool();
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    if (videos.getNodeIsLock(*held)) return videos.onClickNodeLock(*held);
    CollectionManager::getInstance().openCollect();
    onToolClick(touch);
}

void ToolView::addComeAction(TOOL_COME_ROTAION slide, bool lockTouches) {
    if (lockTouches) clearEvent(true);
    if (slide != TOOL_COME_ROTAION::kInFromRight && slide != TOOL_COME_ROTAION::kInFromBelow) return;
    setVisible(true);
    // This drops a slide out that is still running, together with the `hide` at its end, which
    // would make the tray vanish again.
    stopActions();
    setPosition(offStage(slide == TOOL_COME_ROTAION::kInFromRight));
    run(moveTo({}, kSlideSeconds, Ease::kBackOut) >> call([this, lockTouches] {
            if (lockTouches) clearEvent(false);
        }));
}

void ToolView::addExitAction(TOOL_COME_ROTAION slide, bool lockTouches) {
    if (lockTouches) clearEvent(true);
    if (slide != TOOL_COME_ROTAION::kOutToRight && slide != TOOL_COME_ROTAION::kOutDownwards) return;
    stopActions();
    const Action leave =
        moveTo(offStage(slide == TOOL_COME_ROTAION::kOutToRight), kSlideSeconds, Ease::kBackIn);
    run(lockTouches ? leave >> hide() : leave);
}

void ToolView::addTanChuBtn(Node& node) {
    float delay = 0.1f;
    for (Node* button : node.children()) {
        const Vec2 home = button->position();
        button->setVisible(false);
        button->run(wait(delay) >> show() >> placeAt(home + Vec2{200, 0}) >>
                    moveTo(home, kSlideSeconds, Ease::kBackOut));
        delay += 0.2f;
    }
    clearEvent(true);
    // Three buttons start after 0.1, 0.3 and 0.5 seconds, and the last lands at 1.0. `delay` is
    // then 0.7, so touches come back at 1.2.
    run(wait(delay + kSlideSeconds) >> call([this] { clearEvent(false); }));
}

void ToolView::putBack(Node& tool) const {
    // Rocking and hopping repeat forever and would carry the tool off again if they were not
    // stopped first. A tool without a record stays where it is.
    tool.stopActions();
    for (const TOOLPOSITION& home : toolPositions_) {
        if (home.name != homeNameOf(tool) || home.tag != tool.tag()) continue;
        tool.setPosition(home.position);
        tool.setRotation(home.rotation);
        return;
    }
}

void ToolView::initTool() {
    for (Node* tool : tools()) {
        putBack(*tool);
        tool->setVisible(true);
    }
    // Both faces of every box have just been made visible; passing null leaves only the closed
    // ones showing.
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(const Node* touched) {
    const std::optional<BoxFace> touchedFace = touched ? boxFaceOf(*touched) : std::nullopt;
    const bool opens = touchedFace && !touchedFace->open;
    if (opens) openBoxName_ = touchedFace->base;
    for (Node* tool : tools()) {
        const std::optional<BoxFace> face = boxFaceOf(*tool);
        if (!face) continue;
        // If "box_guan" is touched, "box_kai" shows and "box_guan" hides, while every other box
        // shows its closed face. Touching an open face, or a tool that is no box, closes them all.
        tool->setVisible(face->open == (opens && face->base == openBoxName_));
        showShadow(*tool, tool->visible());
    }
}

void ToolView::lift(Node* tool, const Action& action) {
    if (!tool) return;
    showShadow(*tool, false);
    tool->run(action);
}

void ToolView::onToolClickJump() {
    Node* tool = getClickNode();
    lift(tool, hop());
    // The wait equals the length of the hop, so the shadow returns as the tool lands.
    if (Node* shadow = tool ? getYingZi(*tool) : nullptr) shadow->run(wait(0.5f) >> show());
}

void ToolView::onToolClickMove() {
    lift(getClickNode(), rise());
}

void ToolView::onToolClickGray() {
    if (Node* tool = getClickNode()) {
        tool->setColor({100, 100, 100});
        showShadow(*tool, false);
    }
}

void ToolView::onToolClickShake() {
    if (Node* tool = getClickNode()) tool->run(rock(15));
}

void ToolView::onToolClickDropMove() {
    // The drop node is used because `tryToDrag` clears the click node once a drag has begun.
    lift(getDropNode(), together(rock(20), rise()));
}

void ToolView::onToolClickDropMoveEnd() {
    Node* tool = getDropNode();
    if (!tool) return initTool();
    putBack(*tool);
    // A tool that is hidden, such as the unused face of a box, must not get its shadow back.
    if (tool->visible()) showShadow(*tool, true);
}

void ToolView::onForeverJumpTool(const std::string& name, bool reset) {
    if (reset) initTool();
    for (Node* tool : tools()) {
        if (tool->name() != name) continue;
        // The hop goes on until `putBack` stops the tool's actions. Only the first tool of that
        // name gets it.
        tool->run(forever(hop()));
        if (Node* shadow = getYingZi(*tool)) shadow->setOpacity(0);
        return;
    }
}

}  // namespace tansyfold
