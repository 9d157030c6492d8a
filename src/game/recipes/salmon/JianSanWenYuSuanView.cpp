/*
 * Peels and splits a bulb of garlic by rubbing, then repeats the steps from kBringClove to kSkin
 * for each of three cloves. One set of clove nodes serves all three, so every round has to leave
 * them ready for the next, and clovesDone_ decides between another round and the end.
 */
#include "game/recipes/salmon/JianSanWenYuSuanView.h"

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/cooking/gestures/Trace.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kBar[] = "jindutiao";
constexpr char kClove[] = "dan/dan";
constexpr char kSmashedClove[] = "dan/sui";
constexpr char kCloveSkin[] = "dan/pi";

constexpr int kCloves = 3;

}  // namespace

void JianSanWenYuSuanView::onRun() {
    loadPanel("qx_csb/CF_jianyu_suan.csb");
    hideNodes({kBar, "dan/*", "jindu", "jindu_pi"});
    startAfter(kPanelDelay, kPeel);
}

void JianSanWenYuSuanView::decodeStep() {
    switch (getStep()) {
    case kPeel:
        return awaitRubbing("pi", kPeelingSound, kPeeled);
    // The half second gives the bar time to leave before awaitRubbing() brings it in again for the
    // splitting.
    case kPeeled:
        popOut(node(kBar));
        return startAfter(0.5f, kSplit);
    case kSplit:
        return awaitRubbing("ban", "QX/CF/jianyu/baisuan.mp3", kSplitApart);
    case kSplitApart:
        popOut(node(kBar));
        return slideOut(node("ban"), kOffRight, 1, then(kBringClove));

    case kBringClove:
        return bringClove();
    case kAskToSmash:
        return await<Trace>({.path = "jindu", .next = kSmash});
    case kSmash:
        return smashClove();
    case kAskToSkin:
        return await<Trace>({.path = "jindu_pi",
                             .dotSound = [] { sound().playTimeEffect(kPeelingSound, kWorkSoundPause); },
                             .next = kSkin});
    case kSkin:
        return skinClove();
    case kEnd:
        return finish();
    }
}

void JianSanWenYuSuanView::awaitRubbing(const std::string& group, const std::string& sound, Next next) {
    // The same bar serves peeling and splitting, so it has to be emptied before it shows again.
    ui<ProgressBar>("jindutiao/bar").setPercent(0);
    popIn(node(kBar));
    await<RubOff>({
        .pieces = group + "/*",
        .hintOn = "kuang",
        .sound = sound,
        .leave =
            [](float side) {
                return together(moveBy({400 * side, 0}, 0.5f), fadeOut(0.5f));
            },
        .next = std::move(next),
    });
}

void JianSanWenYuSuanView::bringClove() {
    // Only the first clove fades in while "ban_dan" fades out; the second and third slide in from
    // the left.
    if (clovesDone_ > 0) return slideIn(node(kClove), kOffLeft, 1, then(kAskToSmash));
    node("ban_dan").run(fadeOut(0.3f) >> hide());
    fadeUp(node(kClove), 0.3f, then(kAskToSmash));
}

void JianSanWenYuSuanView::smashClove() {
    sound().playEffect("QX/CF/jianyu/pai.mp3");
    // The zero-length fade restores the opacity while the node is hidden; without it the next
    // clove would start out transparent.
    node(kClove).run(fadeOut(0.5f) >> hide() >> fadeIn(0) >> then(kAskToSkin));
    fadeUp(node(kCloveSkin), 0.5f);
    fadeUp(node(kSmashedClove), 0.5f);
}

void JianSanWenYuSuanView::skinClove() {
    sound().playClickToolDouDou();
    node(kCloveSkin).run(passOn(0.5f, kOffTop));
    node(kSmashedClove).run(wait(0.5f) >> passOn(1) >> call([this] {
                                // Counts first, then compares: 1 and 2 bring another clove, while
                                // 3 is not below kCloves and leads to kEnd.
                                changeStep(++clovesDone_ < kCloves ? kBringClove : kEnd);
                            }));
}

}  // namespace tansyfold
