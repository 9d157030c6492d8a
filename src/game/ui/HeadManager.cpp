/*
 * Makes hands as children of the effect layer and finds them again by a name shared by their kind,
 * with no list of its own. Guide pieces also take the marked node's tag, so that they can be
 * removed for one node. Points are converted to window space once, when a hand is made, and the
 * looping actions then work from those fixed points. A click hand first clears the click, move and
 * guide hands, and a tool hand replaces the last one; the other kinds add to what is there.
 */
#include "game/ui/HeadManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

constexpr const char* kClickHead = "click_head";
constexpr const char* kMoveHead = "move_head";
constexpr const char* kCircleHead = "circle_head";
constexpr const char* kGuideHead = "tishiquan_head";
constexpr const char* kToolHead = "tool_head";
constexpr Vec2 kFingertip{0.5f, 1};

Node& layer() {
    return EffectLayer::getInstance();
}

template <class T = Sprite>
T& addHand(const char* file, const char* name, Vec2 anchor, Vec2 point) {
    T& hand = layer().addChild(makeNode<T>(file), EffectLayer::kHandZ);
    hand.setName(name);
    hand.setAnchor(anchor);
    hand.setPosition(point);
    // Later size changes multiply this scale or flip its sign; setting a plain factor instead
    // would lose the small scale.
    hand.setScale(ScreenManager::getScreenSmallScale());
    return hand;
}

template <class T = Sprite>
T& addGuidePiece(const char* file, const Node& marked, Vec2 anchor, Vec2 point) {
    T& piece = addHand<T>(file, kGuideHead, anchor, point);
    // Nodes that share a tag cannot be told apart by `removeGuideHead(node)`.
    piece.setTag(marked.tag());
    return piece;
}

/// The window point that lies `offset` from the node's position in its parent's space.
Vec2 beside(const Node& node, Vec2 offset) {
    // The parent's transform applies to the offset, but the node's own scale does not, so a caller
    // that wants it must multiply it in. A node without a parent is taken to be in window space
    // already.
    return node.parent() ? node.parent()->toWorld(node.position() + offset) : node.position() + offset;
}

Vec2 tapPoint(const Node& node, HEADPOSITION where) {
    const Vec2 share = where == HEADPOSITION::kBottomLeft  ? Vec2{0, 0}
                       : where == HEADPOSITION::kRightEdge ? Vec2{1, 0.5f}
                       : where == HEADPOSITION::kMiddle    ? kCentre
                                                           : node.anchor();
    // For a centred node of 100 x 60 at scale 2, the right edge gives a share of (1, 0.5) - (0.5,
    // 0.5) = (0.5, 0), so an offset of (100, 0). `kPosition` gives an offset of zero.
    return beside(node, node.size().at(share - node.anchor()) * node.scale());
}

Vec2 guidePoint(const Node& node, HEADPOSITION where) {
    return beside(node, where == HEADPOSITION::kPosition ? Vec2{} : node.size().at(kCentre - node.anchor()));
}

/// Makes the hand come to its place from `rise` above it, again and again.
void bob(Node& hand, float rise) {
    // Both ends come from the hand's current position, so place it before calling. At y 200 a rise
    // of 50 jumps to 250 and glides down to 200; a negative rise starts below.
    hand.run(forever(placeAt(hand.position() + Vec2{0, rise}) >> moveTo(hand.position(), 0.8f)));
}

void turnUpsideDown(Node& hand) {
    // Mirrors the picture about its anchor, so the fingertip stays on its point while the hand
    // changes sides.
    hand.setScaleY(-hand.scale().y);
}

/// A hand that swings along `axis`, with an arrow on the side that `aside` points to.
void addSwingingGuide(const Node& node, HEADPOSITION where, Vec2 axis, Vec2 aside, float rotation) {
    const Vec2 point = guidePoint(node, where);
    // For a sideways guide at (300, 200) and a small scale of 1, the arrow sits at (300, 127) and
    // the hand swings between x 260 and 340.
    const Vec2 arrowPoint = point + aside * (73 * ScreenManager::getScreenSmallScale());
    addGuidePiece("head_zuoyou.png", node, kCentre, arrowPoint).setRotation(rotation);
    Sprite& hand = addGuidePiece("head_guide.png", node, kFingertip, point);
    hand.setRotation(rotation);
    hand.run(forever(moveTo(point - axis * 40, 0.3f) >> moveTo(point + axis * 40, 0.3f)));
}

}  // namespace

void HeadManager::addClickHead(const Node& node, HEADPOSITION where) {
    removeClickHead();
    removeMoveHead();
    removeGuideHead();
    Sprite& hand = addHand("head_click1.png", kClickHead, {0.25f, 0.7f}, tapPoint(node, where));
    const auto showing = [&hand](const char* file) {
        // The plain reference holds because the hand itself runs these calls, so they stop when it
        // goes.
        return call([&hand, file] { hand.setPicture(file); }) >> wait(0.3f);
    };
    hand.run(forever(showing("head_click1.png") >> showing("head_click2.png")));
}

bool HeadManager::hasClickHead() {
    return layer().find(kClickHead) != nullptr;
}

void HeadManager::addMoveHead(Vec2 from, Vec2 to) {
    Sprite& hand = addHand("head_move.png", kMoveHead, kFingertip, from);
    // A hand that was put to sleep at opacity 1 wakes at the start of its next round.
    const Action wake = call([&hand] {
        // `setMoveHeadVisible` leaves the opacity alone, so a hand hidden for a drag is not woken
        // here.
        if (hand.opacity() != 1) return;
        hand.setOpacity(Node::kOpaque);
        hand.setVisible(true);
    });
    // Waking comes after the jump back to `from`, so the hand reappears at the start of the path.
    // A round takes 2 s.
    hand.run(forever(wait(0.3f) >> moveTo(to, 1.5f) >> wait(0.2f) >> placeAt(from) >> wake));
}

void HeadManager::addMoveHead(const std::vector<Vec2>& points) {
    // Without this, `front()` below would be called on an empty vector, which is undefined.
    if (points.empty()) return;
    std::vector<Action> moves;
    for (const Vec2 point : points) moves.push_back(moveTo(point, 0.3f));
    // The hand starts on the first point, so the first move is a rest of 0.3 s; later rounds use
    // it to glide back from the last point. Three points make a round of 0.9 s.
    addHand("head_move.png", kMoveHead, kFingertip, points.front()).run(forever(sequence(moves)));
}

void HeadManager::addCircleHead(const Node& node) {
    // Offsets count in quarters of the node's size: on 200 x 100, (-1, 1) is (-50, 25). The eight
    // stops form a diamond, and the last is where the hand starts, so the 0.8 s lap closes without
    // a jump.
    const auto point = [&node](Vec2 quarters) { return beside(node, node.size().at(quarters / 4)); };
    std::vector<Action> lap;
    for (const Vec2 next : {Vec2{-1, 1}, {-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}}) {
        lap.push_back(moveTo(point(next), 0.1f));
    }
    addHand("head_move.png", kCircleHead, {0, 1}, point({0, 2})).run(forever(sequence(lap)));
}

void HeadManager::addGuideHead(const Node& node, HEADPOSITION where) {
    Sprite& hand = addGuidePiece("head_guide.png", node, kFingertip, guidePoint(node, where));
    turnUpsideDown(hand);
    bob(hand, -50);
}

void HeadManager::addGuideHeadZuoYou(const Node& node, HEADPOSITION where) {
    addSwingingGuide(node, where, {1, 0}, {0, -1}, 0);
}

void HeadManager::addGuideHeadShangXia(const Node& node, HEADPOSITION where) {
    addSwingingGuide(node, where, {0, 1}, {-1, 0}, 90);
}

void HeadManager::addXuanZhuanGuideHead(const Node& node, float factor) {
    Sprite& sign = addGuidePiece("head_xuanzhuan.png", node, kCentre, node.worldPosition());
    sign.setScale(sign.scale() * factor);
    // Resetting after a full turn looks the same and keeps the angle from growing round after
    // round.
    sign.run(forever(rotateBy(360, 2) >> call([&sign] { sign.setRotation(0); })));
}

void HeadManager::addParticleGuideHead(const Node& node, float factor) {
    Particles& ring = addGuidePiece<Particles>("head_quan.plist", node, {}, node.worldPosition());
    ring.setScale(ring.scale() * factor);
}

Node& HeadManager::addToolHead(const Node& tool, bool flipped) {
    // Keeps a single tool hand even across views. The reference given back lets `DropView` later
    // remove just the hand it put up.
    removeToolHead();
    Sprite& hand = addHand("head_guide.png", kToolHead, kFingertip, tool.worldPosition());
    if (flipped) turnUpsideDown(hand);
    bob(hand, flipped ? 50 : -50);
    return hand;
}

void HeadManager::removeClickHead() {
    layer().removeChild(kClickHead);
}

void HeadManager::removeMoveHead() {
    layer().removeChildren(kMoveHead);
}

void HeadManager::removeCircleHead() {
    layer().removeChild(kCircleHead);
}

void HeadManager::removeGuideHead() {
    layer().removeChildren(kGuideHead);
}

void HeadManager::removeGuideHead(const Node& node) {
    if (Node* piece = layer().find(kGuideHead, node.tag())) piece->remove();
}

void HeadManager::removeToolHead() {
    layer().removeChild(kToolHead);
}

void HeadManager::setMoveHeadVisible(bool visible) {
    // Affects just the move hands present now; one added later starts out visible.
    for (Node* hand : layer().children(kMoveHead)) hand->setVisible(visible);
}

}  // namespace tansyfold
