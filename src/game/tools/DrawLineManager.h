#pragma once

#include "engine/Singleton.h"
#include "engine/widgets/Lines.h"

namespace tansyfold {

/// Draws plain coloured lines after a finger. Points are in the space of the node given to `addDraw`.
class DrawLineManager : public Singleton<DrawLineManager> {
public:
    void addDraw(Node& parent) { lines_ = parent.add<Lines>(); }
    void removeDraw() {
        if (lines_) lines_->remove();
    }

    void onDrawBegin(Vec2 point) { lastPoint_ = point; }
    void onDrawMove(Vec2 point, float width, Color color) {
        if (lines_) lines_->addLine({std::exchange(lastPoint_, point), point, width, color});
    }

private:
    Vec2 lastPoint_;
    Handle<Lines> lines_;
};

}  // namespace tansyfold
