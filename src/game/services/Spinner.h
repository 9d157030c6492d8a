#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace tansyfold {

inline constexpr const char* kSpinnerName = "app_loading";

/// Adds the pinwheel that turns while something is awaited from the network.
inline Sprite& addSpinner(Node& parent, Vec2 position, float scale = 0.5f) {
    Sprite& spinner = parent.add<Sprite>("yinsizhengcekuang/video_loading.png");
    spinner.setName(kSpinnerName);
    spinner.setPosition(position);
    spinner.setScale(scale);
    spinner.run(forever(rotateBy(360, 8)));
    return spinner;
}

}  // namespace tansyfold
