/*
 * Flies a present across the window in four hops and pays coins if burst() is called on the way.
 * Both ends, the catch and the last hop, go through leave(), which stops the looping sound that
 * init() started, tells the owner and removes the box.
 */
#include "game/farm/GiftBox.h"

#include <array>

#include "engine/actions/Actions.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr const char* kFlutter = "QX/QX/lihe_fei.mp3";
constexpr float kOffStage = 200;
constexpr std::array kPrizes{30, 60, 100};

}  // namespace

void GiftBox::init() {
    const Size window = stage().windowSize();
    const auto hop = [&window](float x, float height) {
        return jumpTo({x, window.height / 2}, height, 1, 3);
    };

    setName("liwuhe");
    setPicture("QX/QX/liwuhe.png");
    setScale(0.3f * ScreenManager::getScreenSmallScale());
    setPosition({-kOffStage, window.height / 2});
    sound().playLoopEffect(kFlutter);
    // In a window 800 wide the hops end at 200, 400, 600 and 1000, the last one beyond the edge.
    run(hop(window.width / 4, 100) >> hop(window.width / 2, -100) >> hop(window.width * 3 / 4, 100) >>
        hop(window.width + kOffStage, -100) >> call([this] { leave(); }));
}

void GiftBox::burst() {
    sound().playEffect("QX/QX/lihebao.mp3");
    ParManager::addParticle("QX/QX/liekai.plist", *this);
    const int prize = kPrizes[stage().random().below(kPrizes.size())];
    JinBiManager::getInstance().addJinBi(prize, this);
    JinBiManager::getInstance().addJinBiFeiJia(prize, *this);
    // Comes last, because the particles and the coins still take the box as an argument.
    leave();
}

void GiftBox::leave() {
    sound().stopLoopEffect(kFlutter);
    onGone_();
    remove();
}

}  // namespace tansyfold
