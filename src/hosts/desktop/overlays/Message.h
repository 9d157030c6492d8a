#pragma once

#include <string>

#include "engine/nodes/Node.h"

namespace tansyfold {

/// A line in English and Chinese that shows for a few seconds and gets in nobody's way.
class Message : public Node {
public:
    Message(const std::string& english, const std::string& chinese);
};

}  // namespace tansyfold
