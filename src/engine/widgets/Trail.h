#pragma once

#include <deque>

#include "engine/nodes/Node.h"

namespace tansyfold {

class Picture;

/// How a trail looks.
struct TrailStyle {
    std::string picture;
    float width = 10;
    float fadeSeconds = 1;
    /// How far the node must move before the trail gains a piece.
    float leastSegment = 1;
};

/// A node that leaves a fading ribbon along the way that its position takes.
class Trail : public Node {
public:
    explicit Trail(TrailStyle style);

    void tick(double seconds) override;

protected:
    void draw(Canvas& canvas) override;

private:
    struct Point {
        Vec2 position;
        double age;
    };

    TrailStyle style_;
    std::shared_ptr<Picture> picture_;
    std::deque<Point> points_;
};

}  // namespace tansyfold
