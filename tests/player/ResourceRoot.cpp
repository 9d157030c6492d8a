/*
 * Gives the two directories that macros fix at compile time.
 */
#include "player/ResourceRoot.h"

namespace tansyfold {

std::string resourceRoot() {
    return TANSYFOLD_RESOURCES;
}

std::string sourceRoot() {
    return TANSYFOLD_SOURCES;
}

}  // namespace tansyfold
