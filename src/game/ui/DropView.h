#pragma once

#include "engine/nodes/Sprite.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// How a dragged copy looks.
struct DragLook {
    /// The copy's picture; when empty it is a copy of the item with two levels of its children.
    std::string picture;
    bool keepSource = false;
    /// Where the copy's rotation and its size, relative to the item's, settle.
    float angle = 0;
    float scale = 1.2f;
    bool trail = false;
};

/// A view in which things are dragged: a copy of the item hangs from the finger, above everything else, and
/// at the end flies back, or away if the item's opacity was set to 0.
///
/// The copy can be taken away under a held drag, by a scene switch for one. Such a drag simply ends.
class DropView : public BaseView {
public:
    /// The item being dragged. It is set before `onDropBegin`, and cleared 0.3 s after `onDropEnd`.
    Node* getDropNode() const { return dropNode_.get(); }
    void setDropNode(Node* node) { dropNode_ = node; }
    /// The copy under the finger.
    Sprite* getDropingView() const { return dropingView_.get(); }
    void setDropingView(Sprite* copy) { dropingView_ = copy; }
    /// Whether there is an item and a copy, and the drag has not been ended yet.
    bool isDragging() const { return dropNode_ && dropingView_ && !returning_; }
    /// The finger's point moved by `share` of the copy's scaled size. The copy's centre is at (-0.3, 0.3).
    Vec2 tipOf(const Touch& touch, Vec2 share = {-0.3f, 0.3f}) const;

    void onDropBegin(const Touch& touch, const DragLook& look = {});
    void onDropMove(const Touch& touch);
    /// May be called at any time: only the first call after a begin does anything.
    void onDropEnd(const Touch& touch);
    /// A likeness of one node, without its children.
    static std::unique_ptr<Node> addReaderDropView(Node* node);

    /// Puts the tool hand on a tool. A tool that is in the finger gets it once it is back in place unused,
    /// unless `forgetToolHead` comes first.
    ///
    /// The hand belongs to this view: it is shown only on a tool that is shown, while the view is open and
    /// its scene is the current one, and it goes when the view closes or is removed. A hand that falls due or
    /// comes back later than that is not shown at all.
    void addToolHead(Node& tool, bool flipped = true);
    void forgetToolHead() { toolHead_ = nullptr; }

    void onTouchLost(const Touch& touch) override { onDropEnd(touch); }

protected:
    /// Takes the copy along: left behind, it would swallow every touch. Takes the tool hand along too.
    void onExit() override;
    void onClosing() override { dropToolHead(); }

private:
    void finishDrop();
    void removeTrail();
    bool mayPointAtTools() const;
    /// Removes the hand that this view shows, and forgets the one that waits.
    void dropToolHead();

    Handle<Node> trail_;
    Handle<Node> dropNode_;
    Handle<Sprite> dropingView_;
    bool returning_ = true;
    /// The item whose hand fell due while it was in the finger.
    Handle<Node> toolHead_;
    bool toolHeadFlipped_ = true;
    /// The tool hand that this view put up; null once another has taken its place.
    Handle<Node> shownToolHead_;
};

}  // namespace tansyfold
