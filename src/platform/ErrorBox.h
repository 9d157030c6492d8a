#pragma once

#include <string>

namespace tansyfold {

/// Shows `text` in a box on the user's display, and waits until it is closed. A game started from a menu has
/// nobody reading its standard error. Without a display it does nothing.
void showErrorBox(const std::string& title, const std::string& text);

}  // namespace tansyfold
