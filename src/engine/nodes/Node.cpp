/*
 * Keeps the scene tree: a node owns its children and points back to its parent. Adding goes
 * through adopt, which links the child before it enters the stage; taking away goes through
 * detach, which leaves the stage before the link is cut. Walks that call into node code use a
 * copied child list, since that code may change the tree. Drawing nests transform and opacity on
 * the canvas, while actions are passed to the stage's runner.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Stage.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/draw/Canvas.h"

namespace tansyfold {

// Only the lifetime of this object matters, not its value: handles watch it expire.
Node::Node() : life_(std::make_shared<char>()) {}

Node::~Node() = default;

Transform Node::transform() const {
    const Vec2 along = rotation_ == 0 ? Vec2{1, 0} : direction(-rotation_);
    Transform map{along * scale_.x, Vec2{-along.y, along.x} * scale_.y, {}};
    // The origin is still zero here, so apply only scales and turns the anchor point. With size
    // 100 by 50, a centred anchor, scale 2 and position (200, 100), that point becomes (100, 50)
    // and the origin (100, 50).
    map.origin = position_ - map.apply(size_.at(anchor_));
    return map;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool Node::ancestorsVisible() const {
    return !parent_ || (parent_->visible_ && parent_->ancestorsVisible());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, kOpaque);
}

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    // A child added below a removed node must read as removed too.
    if (!life_) added.expire();
    if (onStage_) added.enterStage();
}

std::unique_ptr<Node> Node::detach() {
    // Done while parent_ is still set, so onExit can look up the tree. As onExit may detach the
    // node itself, parent_ is tested only afterwards.
    leaveStage();
    if (!parent_) return nullptr;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::remove() {
    if (!parent_) return;
    // The stage takes ownership first, which keeps this object alive for expire(). Handles
    // therefore still reach the node during onExit.
    stage().retire(detach());
    expire();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = find(name)) found->remove();
}

void Node::removeChildren() {
    // A child that an earlier one's onExit has already removed has no parent, and remove() passes
    // over it.
    for (Node* each : children()) each->remove();
}

void Node::removeChildren(std::string_view name) {
    for (Node* each : children(name)) each->remove();
}

void Node::enterStage() {
    // Set before onEnter, so that children added there enter at once through adopt; the loop below
    // then finds them entered and does nothing.
    if (std::exchange(onStage_, true)) return;
    onEnter();
    for (Node* each : children()) {
        // onEnter of this node or of a child may have taken either off the stage or moved it
        // elsewhere.
        if (onStage_ && each->parent_ == this) each->enterStage();
    }
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false)) return;
    // Children leave first, so onExit runs from the bottom up, the reverse of onEnter.
    for (Node* each : children()) each->leaveStage();
    onExit();
}

void Node::expire() {
    life_.reset();
    for (const auto& each : children_) each->expire();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> all(children_.size());
    std::ranges::transform(children_, all.begin(), &std::unique_ptr<Node>::get);
    return all;
}

std::vector<Node*> Node::children(std::string_view name) const {
    std::vector<Node*> named = children();
    std::erase_if(named, [name](const Node* each) { return each->name_ != name; });
    return named;
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    std::vector<Node*> all = children();
    // Stable, so equal z keeps the order of adding: a, b, c with z 1, 0, 1 are drawn b, a, c.
    if (!std::ranges::is_sorted(all, {}, &Node::z_)) std::ranges::stable_sort(all, {}, &Node::z_);
    return all;
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto first = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
    if (first == children_.end()) return nullptr;
    // Does not turn back: if two children are named "a", "a/b" is sought in the first alone.
    return slash == std::string_view::npos ? first->get() : (*first)->find(path.substr(slash + 1));
}

Node* Node::findByTag(int tag) const {
    const auto first = std::ranges::find(children_, tag, &Node::tag_);
    return first == children_.end() ? nullptr : first->get();
}

Node* Node::find(std::string_view name, int tag) const {
    for (const auto& each : children_) {
        if (each->tag_ == tag && each->name_ == name) return each.get();
    }
    return nullptr;
}

Node& Node::standIn(std::unique_ptr<Node> node, std::string_view what) const {
    logError("\"" + path() + "\" has no fitting child \"" + std::string(what) + '"');

    // A hidden child, so that it lasts as long as whoever asked and its actions lead on as the real one's
    // would. The slash keeps `find` from seeing it.
    node->name_ = "missing/" + std::string(what);
    node->visible_ = false;
    const Node& fresh = *node;
    for (Node* earlier : children(node->name_)) {
        if (typeid(*earlier) == typeid(fresh)) return *earlier;
    }
    return const_cast<Node*>(this)->addChild(std::move(node));
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    // Unnamed nodes leave no gap: "a", "" and "c" give "a/c".
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

void Node::run(const Action& action) {
    stage().actions().start(*this, action);
}

void Node::stopActions() {
    stage().actions().stop(*this, std::nullopt);
}

void Node::stopActions(int tag) {
    stage().actions().stop(*this, tag);
}

bool Node::hasActions() const {
    return stage().actions().countOn(*this) > 0;
}

void Node::startTicking() {
    stage().actions().startTicking(*this);
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    // Overwrites what the children had, so freeing a parent also frees a child that was paused by
    // itself.
    for (const auto& each : children_) each->setPaused(paused);
}

void Node::render(Canvas& canvas) {
    // Opacity 1 means unseen but touchable; several such nodes in one place would add up to a smudge.
    if (!visible_ || opacity_ <= 1) return;
    const Canvas::Nested nested(canvas, transform(), opacity_);
    if (!cropping_) return drawWithChildren(canvas);
    // Comes after the nesting, as the rectangle is in the node's own space.
    const Canvas::Cropped cropped(canvas, Rect::of(size_));
    drawWithChildren(canvas);
}

void Node::drawWithChildren(Canvas& canvas) {
    const std::vector<Node*> ordered = childrenInDrawOrder();
    auto next = ordered.begin();
    for (; next != ordered.end() && (*next)->z_ < 0; ++next) (*next)->render(canvas);
    draw(canvas);
    for (; next != ordered.end(); ++next) (*next)->render(canvas);
}

}  // namespace tansyfold
