#pragma once

#include <functional>

#include "game/shell/Layout.h"
#include "game/ui/HitTest.h"

namespace tansyfold {

using Callback = std::function<void()>;

/// The base of every screen, panel and widget: a node that builds itself in `onRun`, listens for touches and
/// can open pop-up panels on itself.
class BaseView : public Node, public HitTest {
public:
    BaseView() { setTouchEnabled(true); }

    /// The node that the current touch began on.
    Node* getClickNode() const { return clickNode_.get(); }
    void setClickNode(Node* node) { clickNode_ = node; }
    /// The root of the view's scene file; opening and closing a pop-up animates it.
    Node* getUINode() const { return uiNode_.get(); }
    void setUINode(Node* node) { uiNode_ = node; }
    Node* getUIBgNode() const { return uiBgNode_.get(); }
    void setUIBgNode(Node* node) { uiBgNode_ = node; }

    /// The UI node, and a part of it that must be there.
    Node& ui() const { return uiNode_ ? *uiNode_ : child("the UI node"); }
    template <class T = Node>
    T& ui(std::string_view path) const {
        return ui().child<T>(path);
    }

    /// A node's shadow: its sibling named "yingzi" with the same tag. Null when it has none.
    static Node* getYingZi(const Node& node);
    /// True switches the view's touches off, false on again.
    void clearEvent(bool off) { setTouchEnabled(!off); }

    /// Dims everything below the view.
    void addGrayLayer();
    void removeGrayLayer();

    /// Opens a pop-up on this view: a sound, and its UI node grows in 0.5 s.
    void addSUINode(std::unique_ptr<Node> panel, int z = 0);
    /// Builds a `T` and opens it so.
    template <class T, class... Args>
    T& open(Args&&... args) {
        auto panel = makeNode<T>(std::forward<Args>(args)...);
        T& opened = *panel;
        addSUINode(std::move(panel));
        return opened;
    }
    /// Closes a pop-up, which takes no more touches. After 0.5 s `onClosed` runs and the panel is removed.
    static void removeSUINode(Node& panel, Callback onClosed = {});
    void close(Callback onClosed = {}) { removeSUINode(*this, std::move(onClosed)); }
    /// The same with a slide of 1 s in place of the scaling.
    void addSUINodeMove(std::unique_ptr<Node> panel, int z = 0);
    static void removeSUINodeMove(Node& panel, Callback onClosed = {});
    /// Whether the view has begun to close.
    bool isClosing() const { return closing_; }

    /// These two serve the view's buttons: a touch is claimed when it begins on one.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Builds the view, before it is added anywhere.
    virtual void onRun() {}
    /// Comes once, as the view begins to close, while it still shows.
    virtual void onClosing() {}

    /// Loads a scene file, adds it, and makes it the UI node or the background node.
    Node& loadUI(const std::string& file, const Layout& layout = kFitted);
    Node& loadBackground(const std::string& file, const Layout& layout = kFilling);

    /// Makes `node` a button. It becomes the click node and `onPress` runs when a touch begins on it;
    /// `onRelease` runs when that touch ends, wherever it does. Buttons are tested in the order they were
    /// added.
    void addButton(Node& node, Callback onRelease, Callback onPress = {});
    /// The usual button: when released it plays the tap sound and squashes, and then `onTap` runs.
    void addTapButton(Node& node, Callback onTap);

private:
    struct Button {
        Handle<Node> node;
        Callback onRelease;
        Callback onPress;
    };

    void init() final { onRun(); }
    /// Null for a panel that is no view.
    static void beginClosing(BaseView* panel);

    Handle<Node> clickNode_;
    Handle<Node> uiNode_;
    Handle<Node> uiBgNode_;
    std::vector<Button> buttons_;
    bool closing_ = false;
};

}  // namespace tansyfold
