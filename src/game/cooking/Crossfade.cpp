/*
 * Works through a stack of layers, using their opacities as the sole record of progress.
 */
#include "game/cooking/Crossfade.h"

#include <algorithm>

namespace tansyfold {

Node* layerBeingWorked(const Nodes& layers) {
    // Stops short of the last layer, which is why `crossfadeMove` can count on a next one.
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
        if (layers[i]->opacity() > 0) return layers[i];
    }
    return nullptr;
}

void crossfadeMove(const Nodes& layers, int amount) {
    Node* worked = layerBeingWorked(layers);
    if (!worked) return;
    worked->setOpacity(worked->opacity() - amount);
    Node* next = *std::next(std::ranges::find(layers, worked));
    next->setOpacity(Node::kOpaque - worked->opacity());
}

}  // namespace tansyfold
