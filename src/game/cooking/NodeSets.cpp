/*
 * Finds nodes by walking a pattern one part at a time, and picks from such lists by tag or
 * visibility. The lists hold plain pointers to nodes that they do not own.
 */
#include "game/cooking/NodeSets.h"

#include <algorithm>
#include <charconv>

namespace tansyfold {
namespace {

Nodes childrenMatching(Node& parent, std::string_view part) {
    if (part.starts_with('#')) {
        int index = 0;
        // `index` stays 0 if no digits follow the sign.
        std::from_chars(part.data() + 1, part.data() + part.size(), index);
        return {&parent.childAt(index)};
    }
    if (part == "*") return parent.children();
    if (!part.starts_with('!')) return parent.children(part);

    Nodes others = parent.children();
    std::erase_if(others, [&](Node* child) { return child->name() == part.substr(1); });
    return others;
}

Node* firstWithVisibility(const Nodes& nodes, bool visible) {
    const auto found = std::ranges::find(nodes, visible, &Node::visible);
    return found == nodes.end() ? nullptr : *found;
}

}  // namespace

Nodes matching(Node& root, std::string_view pattern) {
    Nodes level{&root};
    while (!pattern.empty() && !level.empty()) {
        const std::string_view part = pattern.substr(0, pattern.find('/'));
        // Drops the part and its slash: "tray/#2" leaves "#2". The last part has no slash, hence
        // the `min`.
        pattern.remove_prefix(std::min(part.size() + 1, pattern.size()));

        Nodes below;
        // Results are grouped by parent, in the order of the level above.
        for (Node* parent : level) {
            const Nodes found = childrenMatching(*parent, part);
            below.insert(below.end(), found.begin(), found.end());
        }
        const bool isName = part != "*" && !part.starts_with('!');
        // The result is then the one node that `child` gives for the first parent, and the rest of
        // the pattern is not followed. `*` and `!name` may match nothing, which ends the loop with
        // an empty list.
        if (below.empty() && isName) return {&level.front()->child(part)};
        level = std::move(below);
    }
    return level;
}

Nodes tagged(Nodes nodes, int tag) {
    std::erase_if(nodes, [tag](Node* node) { return node->tag() != tag; });
    return nodes;
}

Nodes cutOff(const Nodes& parts, int line, int lastLine) {
    Nodes freed = tagged(parts, line);
    if (line == lastLine) std::ranges::copy(tagged(parts, line + 1), std::back_inserter(freed));
    return freed;
}

Node* firstHidden(const Nodes& nodes) {
    return firstWithVisibility(nodes, false);
}

Node* firstShown(const Nodes& nodes) {
    return firstWithVisibility(nodes, true);
}

void setAllVisible(const Nodes& nodes, bool visible) {
    for (Node* node : nodes) node->setVisible(visible);
}

}  // namespace tansyfold
