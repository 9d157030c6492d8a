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

constexpr float kTickSeconds = 0.1f;
constexpr float kCoolingPerTick = 0.02f;
constexpr float kProgressPerTick = 0.01f;
constexpr float kChangeSeconds = 1;
constexpr float kTraySeconds = 1;

}  // namespace

void StoveScreen::awaitSwitch(const std::string& node, Next next, const std::string& sound) {
    await<Tap>({.node = node, .hand = Tap::Hand::kAtPosition, .sound = sound, .next = std::move(next)});
}

void StoveScreen::awaitAddition(Addition addition) {
    await<Drag>({
        .item = std::move(addition.item),
        .target = std::move(addition.pan),
        .carry = std::move(addition.carry),
        .hint = addition.hint,
        .guide = Guide::kPoint,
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
    run(forever(wait(kTickSeconds) >> call([this] { addJinDu(); })));
}

void StoveScreen::addJinDu() {
    Node& column = node(kColumn);
    const float change =
        heatLevel_ == HeatButtons::kOff ? -kCoolingPerTick : game_.gain * static_cast<float>(heatLevel_);
    const float heat = std::clamp(column.scale().y + change, 0.f, 1.f);
    column.setScaleY(heat);

    if (heat >= 1 && game_.onOverheat) {
        endHeatGame();
        game_.onOverheat();
    } else if (heat >= game_.low && heat <= game_.high) {
        cook();
    } else if (!HeadManager::hasClickHead()) {
        HeadManager::addClickHead(node(heat < game_.low ? HeatButtons::kUp : HeatButtons::kDown));
    }
}

void StoveScreen::cook() {
    HeadManager::removeClickHead();
    Node& fill = node(kFill);
    const float progress = fill.scale().x + kProgressPerTick;
    fill.setScaleX(progress);

    if (game_.onProgress) game_.onProgress(std::min(progress, 1.f));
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
    Node& column = node(kColumn);
    column.setScaleY(0);
    column.run(scaleTo(Vec2{1, height}, seconds) >> then(std::move(next)));
}

void StoveScreen::changeClip(std::string_view name, const std::string& change, std::string after,
                             std::string newName) {
    stopClip(name);
    const Action loop = call([this, after = std::move(after), newName] { startClip(after, newName); });
    startClip(change, newName, false).run(wait(kChangeSeconds) >> loop >> removeSelf());
}

void StoveScreen::swapTrays(std::string_view leaving, std::string_view coming, Next next) {
    sound().playAddTool();
    slideOut(node(leaving), kOffRight, kTraySeconds, call([] { sound().playAddTool(); }));
    slideIn(node(coming), kOffRight, kTraySeconds, then(std::move(next)), kTraySeconds);
}

}  // namespace tansyfold
