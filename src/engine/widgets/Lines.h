#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

/// A node that keeps and draws straight lines of plain colour.
class Lines : public Node {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    void addLine(const Line& line) { lines_.push_back(line); }
    void clear() { lines_.clear(); }
    const std::vector<Line>& lines() const { return lines_; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::vector<Line> lines_;
};

}  // namespace tansyfold
