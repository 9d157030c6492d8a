#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

/// Scene files show the Chinese pictures. This swaps one for its twin in every other language.
void showInEnglish(Node& sprite, const std::string& picture);

/// Shows the children that have this tag and hides the rest.
void showOnlyTag(const Node& parent, int tag);

}  // namespace tansyfold
