/*
 * Launches the game on the desktop host with a busy save, tells when its first picture was shown,
 * and then measures steady frames of one scene. The way to that scene is skipped with fixed steps
 * outside the machine's loop, and the frames that are measured run through the loop.
 */
#include "Meter.h"
#include "game/progress/food/CaiManager.h"
#include "game/shell/AppDelegate.h"
#include "hosts/common/Machine.h"
#include "hosts/desktop/DesktopHost.h"
#include "player/ResourceRoot.h"
#include "probes/BusyGame.h"
#include "probes/Probes.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// Lets the game's time pass at once and unseen.
void skip(int seconds) {
    // 15 seconds are 900 steps of a sixtieth.
    for (int frame = 0; frame < seconds * 60; ++frame) stage().frame(1.0 / 60);
}

}  // namespace

void probeScene(CURRENTSCENE scene) {
    constexpr int kLogoSeconds = 15;
    constexpr int kSecondsToFillRestaurant = 30;

    // Declared first and so destroyed last, after the machine whose save lies in it.
    const TempFolder folder;
    DesktopHost host(false, [](HostEvent event) { AppDelegate::report(event); });
    Machine machine({.resources = resourceRoot(), .save = folder / "save.db"});
    // The save is filled before the launch, so that the game starts from it.
    for (const auto& [key, value] : busyGame()) machine.store().setInt(key, value);
    AppDelegate::launch(host);
    host.start();
    machine.loop().runFrame();
    meter::tell("shown", meter::now());

    skip(kLogoSeconds);
    // The dish is set before the change of scene, so that a recipe scene finds it chosen.
    CaiManager::getInstance().setZhiZuoCai(Dish::kCurryChicken);
    ScreenManager::getInstance().changeScene(scene);
    skip(kSecondsToFillRestaurant);
    meter::tellSteadyFrames([&] { machine.loop().runFrame(); });
}

}  // namespace tansyfold
