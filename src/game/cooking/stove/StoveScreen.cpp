/*
 * Gives frying screens their switch, pan additions, timed warming and a heat game. In that game
 * HeatButtons changes `heatLevel_` through a reference, and a tick every 0.1 seconds turns the
 * level into thermometer height, and into progress while the height is in the band. Height and
 * progress live in the scales of their nodes, so they are reset there before a game starts.
 * loadStove comes first, because the node names of the switch and the flames are built from
 * `stove_`.
 */
#include "game/cooking/stove/StoveScreen.h"

#include <algorithm>

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Tap.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kColumn[] = "wenduji/tiao";
constexpr char kFill[] = "jindu/tiao";
constexpr const char* kInstruments[] = {"jindu", "wenduji", "mianban"};

constexpr char kFryingClip[] = "jian_animate";
/// The steam rises in front of the clips that stand in for the pan.
constexpr int kSteamZ = 2;

constexpr float kTickSeconds = 0.1f;
constexpr float kCoolingPerTick = 0.02f;
constexpr float kProgressPerTick = 0.01f;
constexpr float kChangeSeconds = 1;
constexpr float kTraySeconds = 1;

}  // namespace

void StoveScreen::loadStove(const std::string& file, Stove stove) {
    stove_ = std::move(stove);
    loadScreen(file);
    hideNodes({flames(), "reqi"});
    node("reqi").setZ(kSteamZ);
}

void StoveScreen::awaitSwitchOn(Next next) {
    awaitSwitch(stove_.node + "/luzao", true, std::move(next));
}

void StoveScreen::awaitSwitchOff(Next next) {
    awaitSwitch(stove_.offAtSwitchOnly ? stove_.node + "/luzao" : flames(), false, std::move(next));
}

void StoveScreen::awaitSwitch(const std::string& tapped, bool lights, Next next) {
    const auto flick = [this, lights, next = std::move(next)] {
        // Set before `next` runs, so that the following step finds the stove in its new state.
        node(flames()).setVisible(lights);
        proceed(next);
    };
    await<Tap>({.node = tapped, .hand = Tap::Hand::kAtPosition, .sound = stove_.sound, .next = flick});
}

void StoveScreen::awaitAddition(Addition addition) {
    await<Drag>({
        .item = std::move(addition.item),
        .target = std::move(addition.pan),
        .carry = std::move(addition.carry),
        .hint = addition.hint,
        .guide = Guide::kPoint,
        .whileSliding = addition.whileSliding,
        .spend = Drag::Spend::kItemAndShadow,
        .empties = std::move(addition.empties),
        .next = std::move(addition.next),
    });
}

void StoveScreen::playHeatGame(HeatGame game) {
    game_ = std::move(game);
    node(kFill).setScaleX(0);
    node(kColumn).setScaleY(0);
    hideNodes({"mianban/du/*"});
    // The first tick puts a hand on a button, so it comes while the panel still has its size.
    node("mianban").setScale(1);
    addJinDu();
    for (const char* instrument : kInstruments) popIn(node(instrument));
    arm<HeatButtons>(heatLevel_);
    // Runs on the screen itself, so the stopActions() in endHeatGame() ends it.
    run(forever(wait(kTickSeconds) >> call([this] { addJinDu(); })));
}

void StoveScreen::addJinDu() {
    Node& column = node(kColumn);
    // At level 5 and a gain of 0.002 the column grows by 0.01 a tick, so it needs about 29 ticks
    // from empty to 0.29. It sinks at level 0 alone, by 0.02 a tick.
    const float change =
        heatLevel_ == HeatButtons::kOff ? -kCoolingPerTick : game_.gain * static_cast<float>(heatLevel_);
    const float heat = std::clamp(column.scale().y + change, 0.f, 1.f);
    column.setScaleY(heat);

    if (heat >= 1 && game_.onOverheat) {
        // Ended before the callback, so that actions which the callback starts on this screen are
        // not stopped too.
        endHeatGame();
        game_.onOverheat();
    } else if (heat >= game_.low && heat <= game_.high) {
        cook();
    } else if (!HeadManager::hasClickHead()) {
        // Also reached at the very top when there is no onOverheat. A hand already shown is left
        // where it is; cook() takes it away once the heat is in the band.
        HeadManager::addClickHead(node(heat < game_.low ? HeatButtons::kUp : HeatButtons::kDown));
    }
}

void StoveScreen::cook() {
    HeadManager::removeClickHead();
    Node& fill = node(kFill);
    // Progress is kept while the heat is outside the band. A full bar takes about 100 ticks inside
    // it, or 10 seconds.
    const float progress = fill.scale().x + kProgressPerTick;
    fill.setScaleX(progress);

    if (game_.onProgress) game_.onProgress(std::min(progress, 1.f));
    // Taking the callback out of `game_` makes it run once, though the ticks after this one are
    // past half as well.
    if (progress >= 0.5f) proceed(std::exchange(game_.halfway, {}));
    if (progress < 1) return;
    endHeatGame();
    proceed(game_.next);
}

void StoveScreen::endHeatGame() {
    stopActions();
    HeadManager::removeClickHead();
    for (const char* instrument : kInstruments) popOut(node(instrument));
}

void StoveScreen::warmUp(float height, float seconds, Next next) {
    Node& thermometer = node("wenduji");
    // A thermometer already standing at full size is not popped in a second time.
    if (!thermometer.visible() || thermometer.scale().x < 1) popIn(thermometer);
    Node& column = node(kColumn);
    column.setScaleY(0);
    column.run(scaleTo(Vec2{1, height}, seconds) >> call([&thermometer] { popOut(thermometer); }) >>
               then(std::move(next)));
}

void StoveScreen::frySide(const std::string& deed, Next next) {
    hideNodes({kPan});
    startClip(clipFile(deed), kFryingClip);
    warmUp(kFryingHeat, kSideSeconds, [this, next = std::move(next)] {
        stopClip(kFryingClip);
        showNodes({kPan});
        proceed(next);
    });
}

void StoveScreen::fillBar(float seconds) {
    popIn(node("jindu"));
    node(kFill).setScaleX(0);
    node(kFill).run(scaleTo(1, seconds));
}

void StoveScreen::changeClip(std::string_view name, const std::string& change, std::string after,
                             std::string newName) {
    stopClip(name);
    // The loop starts before the change clip removes itself, so that there is no gap between the
    // two.
    const Action loop = call([this, after = std::move(after), newName] { startClip(after, newName); });
    startClip(change, newName, false).run(wait(kChangeSeconds) >> loop >> removeSelf());
}

void StoveScreen::swapTrays(std::string_view leaving, std::string_view coming, const Action& then) {
    sound().playAddTool();
    slideOut(node(leaving), kOffRight, kTraySeconds, call([] { sound().playAddTool(); }));
    // The last argument holds this tray back for the second in which the other one leaves.
    slideIn(node(coming), kOffRight, kTraySeconds, then, kTraySeconds);
}

}  // namespace tansyfold
