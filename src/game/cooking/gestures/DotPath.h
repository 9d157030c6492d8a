#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

/// A node whose children are dots that are lit one by one, in order.
class DotPath {
public:
    static constexpr float kPopSeconds = 0.1f;

    explicit DotPath(Node& path) : path_(path) {}

    /// Fades the path in with every dot unlit.
    void offer();
    void unlight();
    /// Fades the path out and, if asked, hides it then.
    void withdraw(bool hide = false);

    /// Lights the next dot if `point` is near it, and says whether it did.
    bool lightAt(Vec2 point, float popSeconds = kPopSeconds);
    /// The first dot that is not lit. Null when the path is traced.
    Node* nextDot() const;

private:
    Node& path_;
};

}  // namespace tansyfold
