/*
 * Opens and closes panels with a sound and an animation, loads their layouts, and routes touches
 * to registered buttons. The animation runs on a panel's UI node, not on the panel itself, so a
 * panel without one appears or goes at once. A press records the button it hit in `clickNode_`,
 * and the release is delivered to that button.
 */
#include "game/ui/BaseView.h"

#include "engine/actions/Actions.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {
namespace {

constexpr const char* kGrayLayer = "grayLayer";
constexpr float kPopSeconds = 0.5f;
constexpr float kSlideSeconds = 1;
constexpr Vec2 kSlide{kDesignSize.width, 0};

Node* uiNodeOf(Node& panel) {
    const BaseView* view = panel.as<BaseView>();
    return view ? view->getUINode() : nullptr;
}

/// Gives the node to animate, if the panel has one.
Node* beginOpening(Node& parent, std::unique_ptr<Node> panel, int z) {
    sound().playEffect("caidanchu.mp3");
    return uiNodeOf(parent.addChild(std::move(panel), z));
}

void closeWith(Node& panel, const Action& leaving, Callback onClosed) {
    sound().playEffect("caidantui.mp3");
    // The panel lives on until its animation ends, and must not take touches meanwhile.
    panel.setTouchEnabled(false);
    const Callback finish = [&panel, onClosed = std::move(onClosed)] {
        // The callback runs before the removal, while the panel still exists.
        if (onClosed) onClosed();
        panel.remove();
    };
    Node* content = uiNodeOf(panel);
    if (!content) return finish();
    content->run(leaving >> call(finish));
    if (Node* gray = panel.find(kGrayLayer)) gray->run(fadeOut(kPopSeconds));
}

}  // namespace

// Pairs a node with its "yingzi" by tag, so several pairs can share one parent. A node without a
// parent gives null.
Node* BaseView::getYingZi(const Node& node) {
    return node.parent() ? node.parent()->find("yingzi", node.tag()) : nullptr;
}

void BaseView::addGrayLayer() {
    Node& gray = addChild(EffectManager::makeWindowCover("common/hui.png"));
    // `closeWith` and `removeGrayLayer` find the cover by this name.
    gray.setName(kGrayLayer);
    gray.setOpacity(0);
    gray.run(fadeIn(kPopSeconds));
}

void BaseView::removeGrayLayer() {
    removeChild(kGrayLayer);
}

void BaseView::addSUINode(std::unique_ptr<Node> panel, int z) {
    if (Node* content = beginOpening(*this, std::move(panel), z)) {
        // The target scale is read before the node is shrunk to 0; in the other order it would
        // grow to 0 and stay unseen.
        content->run(scaleTo(content->scale(), kPopSeconds, Ease::kBackOut));
        content->setScale(0);
    }
}

void BaseView::removeSUINode(Node& panel, Callback onClosed) {
    beginClosing(panel.as<BaseView>());
    closeWith(panel, scaleTo(0, kPopSeconds, Ease::kBackIn), std::move(onClosed));
}

void BaseView::addSUINodeMove(std::unique_ptr<Node> panel, int z) {
    if (Node* content = beginOpening(*this, std::move(panel), z)) {
        content->run(moveTo(content->position(), kSlideSeconds, Ease::kBackOut));
        // The node starts one design width to the left of its place, which the action above has
        // already taken as its goal. Closing moves it on to the right by the same width.
        content->setPosition(content->position() - kSlide);
    }
}

void BaseView::removeSUINodeMove(Node& panel, Callback onClosed) {
    beginClosing(panel.as<BaseView>());
    closeWith(panel, moveBy(kSlide, kSlideSeconds, Ease::kBackIn), std::move(onClosed));
}

void BaseView::beginClosing(BaseView* panel) {
    // The flag is set before the call, so `onClosing` runs once even if it leads back here.
    if (panel && !std::exchange(panel->closing_, true)) panel->onClosing();
}

Node& BaseView::loadUI(const std::string& file, const Layout& layout) {
    Node& loaded = addChild(ReaderManager::getNodeFromStudio(file, layout));
    uiNode_ = loaded;
    return loaded;
}

Node& BaseView::loadBackground(const std::string& file, const Layout& layout) {
    Node& loaded = addChild(ReaderManager::getNodeFromStudio(file, layout));
    uiBgNode_ = loaded;
    return loaded;
}

void BaseView::addButton(Node& node, Callback onRelease, Callback onPress) {
    buttons_.push_back({node, std::move(onRelease), std::move(onPress)});
}

void BaseView::addTapButton(Node& node, Callback onTap) {
    // The resting scale is taken at registration, so a tap in the middle of the animation still
    // returns the node to its full size. Register a node once it has its final scale.
    addButton(node, [&node, rest = node.scale(), onTap = std::move(onTap)] {
        sound().playClickToolDouDou();
        EffectManager::playToFlatToInit(node, rest);
        onTap();
    });
}

// Both handlers call a copy of the callback, which is free to add buttons.

bool BaseView::onTouchBegan(const Touch& touch) {
    // Forgets the last button, so that a touch that hits nothing leaves no target for a release.
    setClickNode(nullptr);
    // Where buttons overlap, the one added first gets the touch.
    for (const Button& button : buttons_) {
        if (!getIsClickNode(button.node.get(), touch.location)) continue;
        clickNode_ = button.node;
        if (const Callback onPress = button.onPress) onPress();
        // Leaves the loop straight after the callback, as a button added there can move the list
        // being walked.
        return true;
    }
    return false;
}

void BaseView::onTouchEnded(const Touch&) {
    for (const Button& button : buttons_) {
        // Where the finger lifts plays no part. An empty `clickNode_` is ruled out first, since it
        // would equal the empty node of a button.
        if (!clickNode_ || button.node.get() != clickNode_.get()) continue;
        if (const Callback onRelease = button.onRelease) onRelease();
        return;
    }
}

}  // namespace tansyfold
