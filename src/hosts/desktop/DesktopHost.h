#pragma once

#include <filesystem>
#include <functional>

#include "engine/nodes/Handle.h"
#include "game/services/Host.h"
#include "platform/SqliteStore.h"

namespace tansyfold {

class Page;
class RewardShow;

/// The desktop's answer to every call of the game. It has no ad network, and never leaves the game waiting.
class DesktopHost final : public Host {
public:
    using Report = std::function<void(HostEvent)>;

    /// `online` tells whether the game has a server. `report` carries events to the game.
    DesktopHost(bool online, Report report) : online_(online), report_(std::move(report)) {}

    /// To be called once the stage is there.
    void start();
    std::optional<std::string> call(HostCall call, const std::string& argument) override;
    bool exitRequested() const { return exitRequested_; }

    void turnWheel(float notches);
    void tellOf(SqliteStore::Trouble trouble);

private:
    void showRewardVideo();
    void showPage(const std::string& name);
    std::string newPicturePath();
    void confirmPicture();

    bool online_;
    Report report_;
    Handle<RewardShow> show_;
    Handle<Page> page_;
    /// Where the game was last told to write a picture.
    std::filesystem::path picture_;
    bool exitRequested_ = false;
};

}  // namespace tansyfold
