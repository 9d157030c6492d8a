#include "player/ResourceRoot.h"

namespace tansyfold {

std::string resourceRoot() {
    return TANSYFOLD_RESOURCES;
}

}  // namespace tansyfold
