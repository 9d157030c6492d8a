#pragma once

#include <string_view>
#include <vector>

#include "engine/nodes/Node.h"

namespace tansyfold {

using Nodes = std::vector<Node*>;

/// Every node below `root` that a pattern matches, in child order.
///
/// A pattern is a path whose parts may be a name (every child of that name), `*` (every child), `!name`
/// (every other child) or `#2` (the child at that index, from 0). An empty pattern gives `root` itself. A
/// name or an index that matches nothing is logged as a missing node.
Nodes matching(Node& root, std::string_view pattern);

/// Those of the nodes that have this tag.
Nodes tagged(Nodes nodes, int tag);

/// The parts that a line cuts off: the one with its tag and, for the last line, the end that is left over.
Nodes cutOff(const Nodes& parts, int line, int lastLine);

/// The first of the nodes that is hidden, or shown. Null when there is none.
Node* firstHidden(const Nodes& nodes);
Node* firstShown(const Nodes& nodes);

void setAllVisible(const Nodes& nodes, bool visible);

}  // namespace tansyfold
