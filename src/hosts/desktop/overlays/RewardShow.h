#pragma once

#include <functional>

#include "engine/ports/Audio.h"
#include "hosts/desktop/overlays/Overlay.h"

namespace tansyfold {

/// The desktop's reward video: three seconds of juggling in a toy theatre.
class RewardShow : public Overlay {
public:
    /// `ended` is called exactly once, and told whether the show was watched to its end.
    explicit RewardShow(std::function<void(bool)> ended);

protected:
    void init() override;
    void close() override { end(false); }

private:
    void end(bool watched);

    std::function<void(bool)> ended_;
    SoundId tune_ = 0;
};

}  // namespace tansyfold
