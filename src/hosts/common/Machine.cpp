/*
 * Builds everything the game runs on, from the save to the frame loop, and joins it into one World
 * for the stage. The members come to life in the order of their declaration, so the resources are
 * checked before the save is opened, and the save before a window appears. The loop's callbacks
 * and the World reach back into the members through `this`, so they may only run while this object
 * lives.
 */
#include "hosts/common/Machine.h"

#include <ctime>
#include <random>

#include "engine/resources/Files.h"
#include "game/shell/AppDelegate.h"
#include "platform/Memory.h"
#include "platform/StartupError.h"

namespace tansyfold {
namespace {

constexpr const char* kIcon = "host/icon.png";

std::filesystem::path checked(const std::filesystem::path& resources) {
    // With an error code, `exists` gives false instead of throwing, so a folder that cannot be
    // looked into ends in the same StartupError as one without the icon.
    std::error_code unknown;
    if (std::filesystem::exists(resources / kIcon, unknown)) return resources;
    throw StartupError("the game's resources are not in " + resources.string(),
                       "The pictures and sounds that it needs are not in:\n" + resources.string() +
                           "\n\nInstalling it again should put them back.");
}

}  // namespace

Machine::Machine(const Settings& settings, std::function<void(float)> wheel)
    : resources_(checked(settings.resources)),
      store_(settings.save),
      window_(SdlWindow::open(AppDelegate::kTitle, settings.width, settings.height, settings.fullscreen)),
      http_(settings.server),
      stage_(worldFor(settings)),
      loop_(*window_, stage_,
            {.minimised =
                 [this] {
                     // The game hears of the pause while sound still runs, and of the return once
                     // sound runs again.
                     AppDelegate::enterBackground();
                     audio_.setPaused(true);
                 },
             .restored =
                 [this] {
                     audio_.setPaused(false);
                     AppDelegate::enterForeground();
                 },
             .wheel = std::move(wheel)}) {
    // Read through the stage's own files, so this has to wait until the stage stands.
    window_->setIcon(images_.decode(stage_.files().read(kIcon).value_or("")));
}

World Machine::worldFor(const Settings& settings) {
    return {.window = {static_cast<float>(settings.width), static_cast<float>(settings.height)},
            .resourceRoot = resources_,
            .seed = std::random_device()(),
            .clock = [] { return std::time(nullptr); },
            .graphics = [this]() -> Graphics& { return window_->graphics(); },
            .images = images_,
            .typesetter = typesetter_,
            .audio = audio_,
            .store = store_,
            .http = http_,
            .returnFreeMemory = returnFreeMemory};
}

}  // namespace tansyfold
