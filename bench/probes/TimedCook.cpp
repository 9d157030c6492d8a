/*
 * Plays the game on real devices and takes the time of every frame. `TimedDevices` puts itself in
 * the place of the store, so that writes and commits pass through it and leave behind how long the
 * last commit took. `TimedCook` reads that after the frame, takes the save's share out of the
 * logic, and files the figures with the place where they were met. Frames are played one after
 * another, with only some of them drawn.
 */
#include "probes/TimedCook.h"

#include <fmt/core.h>

#include "Meter.h"
#include "game/shell/LoadingView.h"
#include "game/ui/SUIView.h"
#include "platform/Memory.h"
#include "probes/BusyGame.h"

namespace tansyfold {

TimedDevices::TimedDevices()
    : window(SdlWindow::open("", static_cast<int>(kPlainWindow.width), static_cast<int>(kPlainWindow.height),
                             false)) {
    for (const auto& [key, value] : busyGame()) store_.setInt(key, value);
}

World TimedDevices::rewire(const World& standIns) {
    return {.window = standIns.window,
            .resourceRoot = standIns.resourceRoot,
            .seed = standIns.seed,
            .clock = standIns.clock,
            .graphics = [this]() -> Graphics& { return window->graphics(); },
            .images = standIns.images,
            .typesetter = standIns.typesetter,
            .audio = audio_,
            .store = *this,
            .http = http_,
            .returnFreeMemory = returnFreeMemory};
}

void TimedDevices::setInt(const std::string& key, int value) {
    // Writing the value that is already there is no change. Once set, the flag stays until the
    // next commit.
    changed_ = changed_ || store_.find(key) != value;
    store_.setInt(key, value);
}

void TimedDevices::commit() {
    const double began = meter::now();
    const double workBefore = meter::threadTime();
    store_.commit();
    saveWork = meter::threadTime() - workBefore;
    // A write that comes while the log is folded into the file waits for it, and is timed so.
    saveTime = std::exchange(changed_, false) ? std::optional(meter::now() - began) : std::nullopt;
}

TimedCook::TimedCook(TimedDevices& devices, int framesToAPicture)
    : Cook({.rewire = [&devices](const World& standIns) { return devices.rewire(standIns); }}),
      devices_(devices),
      framesToAPicture_(framesToAPicture) {}

void TimedCook::advance(double seconds) {
    // Moved on before the frame runs, so that a commit within it already sees the new time.
    devices_.played +=
        std::chrono::duration_cast<SqliteStore::Clock::duration>(std::chrono::duration<double>(seconds));
    const double began = meter::now();
    const double workBefore = meter::threadTime();
    Cook::advance(seconds);
    // The save runs inside the frame and has a row of its own: 0.5 ms of work with 0.3 of it for
    // the save leave 0.2 of logic.
    const double logic = meter::threadTime() - workBefore - devices_.saveWork;
    // Counts from 0, so the first frame is drawn; with 8, the next are the ninth and the
    // seventeenth.
    const bool drawn = frames_++ % framesToAPicture_ == 0;
    if (drawn) {
        stage().draw(Rect::of(kPlainWindow));
        devices_.window->present();
    }
    // Both include logic, save and drawing. The length also counts waiting, the work only what
    // this thread computed.
    const double length = meter::now() - began;
    const double work = meter::threadTime() - workBefore;

    // Emptied after the clocks are read, so that the journal does not grow over the run and
    // clearing it is not timed.
    journal().events.clear();
    const std::string here = place();
    if (devices_.saveTime) saves_.add(*devices_.saveTime, here);
    if (drawn && meter::peakMemory() > peak_) {
        peak_ = meter::peakMemory();
        peakPlace_ = here;
    }
    // Frames behind a loading cover or on the logo stay out of the timings, but their saves and
    // their memory have been counted above.
    if (sees<LoadingView>() || currentScene() == CURRENTSCENE::kLogo) return;
    logic_.add(logic, here);
    lengths_.add(length, here);
    work_.add(work, here);
}

std::string TimedCook::place() const {
    // The first panel or step among the shown nodes names the place; without one, the scene's
    // number does.
    for (const Node* node : shownNodes()) {
        const bool isView = dynamic_cast<const SUIView*>(node) || dynamic_cast<const StepView*>(node);
        if (isView) return "in " + className(typeid(*node));
    }
    return fmt::format("in scene {}", idOf(currentScene()));
}

void TimedCook::tellReadings() const {
    meter::tell("peak", peak_, peakPlace_);
    logic_.tell("logic");
    saves_.tell("save");
    meter::tell("folds", devices_.folds());
    lengths_.tell("length");
    work_.tell("work");
}

}  // namespace tansyfold
