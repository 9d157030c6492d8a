#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Handle.h"

namespace tansyfold {

class Action;
class Canvas;

/// Constructs a node and lets it build itself. Every node is made by this or by `Node::add`.
template <class T, class... Args>
std::unique_ptr<T> makeNode(Args&&... args);

/// One thing in the scene tree: it has a place, owns its children, runs actions and may take touches.
///
/// A node's own space has its origin at the bottom left of its size. Its position is where its anchor lies in
/// its parent's space, and it scales and turns about that anchor.
class Node {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// This node as a `T`, or null when it is none.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    // Place

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// In fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// From this node's space to its parent's, and to the window's.
    Transform transform() const;
    Transform worldTransform() const;
    /// The node's own size under its transform, in its parent's space. Children add nothing.
    Rect box() const { return transform().apply(Rect::of(size_)); }
    Rect worldBox() const { return worldTransform().apply(Rect::of(size_)); }
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// A window point in the space that `position` and `box` are given in.
    Vec2 toParentSpace(Vec2 world) const { return parent_ ? parent_->toLocal(world) : world; }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }

    // Look. Each value is the node's own; drawing multiplies opacity down the tree.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool ancestorsVisible() const;
    int opacity() const { return opacity_; }
    /// Values beyond 0 to 255 are clamped.
    void setOpacity(int opacity);
    /// Multiplies the node's own picture.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Cuts what the node and its children draw to its box.
    void setCropping(bool cropping) { cropping_ = cropping; }

    // Tree

    Node* parent() const { return parent_; }
    /// The parent as a `T`, or null.
    template <class T>
    T* parentAs() const {
        return dynamic_cast<T*>(parent_);
    }
    bool onStage() const { return onStage_; }
    /// Sorts drawing and touch among siblings, stably; below 0 is behind the parent's own picture.
    int z() const { return z_; }
    void setZ(int z) { z_ = z; }

    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child, int z) {
        child->setZ(z);
        return addChild(std::move(child));
    }
    /// Makes a `T` and adds it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(makeNode<T>(std::forward<Args>(args)...));
    }

    /// Takes the node out of the tree for good, which ends the actions of it and of all below it.
    /// Its memory lasts until the end of the frame, so it may be called from the node's own code.
    void remove();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);
    void removeChildren();
    /// Removes every child of that name.
    void removeChildren(std::string_view name);
    /// Takes the node from its parent to be added elsewhere. Its handles and actions are kept.
    std::unique_ptr<Node> detach();

    /// The children in the order they were added, as a copy: the tree may change while it is walked.
    std::vector<Node*> children() const;
    std::vector<Node*> children(std::string_view name) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    std::vector<Node*> childrenInDrawOrder() const;

    /// Follows a path of names, "a/b/c", taking the first match one level at a time. Null when there is none.
    Node* find(std::string_view path) const;
    /// The first child with this tag, or with this name and tag. Null when there is none.
    Node* findByTag(int tag) const;
    Node* find(std::string_view name, int tag) const;

    /// Like `find`, for a node that must be there. A missing one is logged as an error, and a harmless
    /// stand-in is returned so that play goes on.
    template <class T = Node>
    T& child(std::string_view path) const {
        return expect<T>(find(path), path);
    }
    /// The child at `index`, counted from 0, which must be there.
    template <class T = Node>
    T& childAt(int index) const {
        const bool there = index >= 0 && index < childCount();
        return expect<T>(there ? children_[index].get() : nullptr, "#" + std::to_string(index));
    }
    /// The names from the top of the tree down to this node, for messages.
    std::string path() const;

    // Actions (see engine/actions/Actions.h)

    /// The action first advances in the next frame in which the node is on stage and not paused.
    void run(const Action& action);
    /// Spares the actions of the children.
    void stopActions();
    void stopActions(int tag);
    bool hasActions() const;
    /// Holds or frees the actions of this node and of all now below it. Touches still arrive.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Touch

    /// Whether the node is offered touches; at first it is not. Being hidden makes no difference.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Lower numbers are asked first; among equals, whatever is drawn later. At first 0.
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }

    /// True claims the touch: nobody else is asked, and its moves and its end come here.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    /// Comes in place of the end when the node has switched its touches off since it claimed this one.
    virtual void onTouchLost(const Touch&) {}
    /// Asked from the topmost node down until one answers true.
    virtual bool onBackKey() { return false; }

    // For the engine

    /// Draws the node and all below it.
    void render(Canvas& canvas);
    /// Called each frame after `startTicking`, whatever becomes of the node's actions.
    virtual void tick(double /*seconds*/) {}
    /// What a `Handle` watches.
    std::weak_ptr<const void> life() const { return life_; }

protected:
    /// Runs once, right after construction, when virtual calls already reach the finished class.
    virtual void init() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Draws the node's own picture, in its own space.
    virtual void draw(Canvas&) {}
    /// Draws the node's own picture and its children, in order.
    virtual void drawWithChildren(Canvas& canvas);
    void startTicking();

private:
    friend class Stage;
    template <class T, class... Args>
    friend std::unique_ptr<T> makeNode(Args&&... args);

    template <class T>
    T& expect(Node* found, std::string_view what) const {
        if (T* node = dynamic_cast<T*>(found)) return *node;
        return static_cast<T&>(standIn(std::make_unique<T>(), what));
    }
    Node& standIn(std::unique_ptr<Node> node, std::string_view what) const;
    void adopt(std::unique_ptr<Node> child);
    void enterStage();
    void leaveStage();
    void expire();

    std::string name_;
    int tag_ = kNoTag;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = kOpaque;
    Color color_ = kWhite;
    int z_ = 0;
    int touchPriority_ = 0;
    bool visible_ = true;
    bool cropping_ = false;
    bool onStage_ = false;
    bool paused_ = false;
    bool touchEnabled_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<const void> life_;
};

/// The anchor in the middle of a node.
inline constexpr Vec2 kCentre{0.5f, 0.5f};

template <class T, class... Args>
std::unique_ptr<T> makeNode(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

}  // namespace tansyfold
