// The native methods of tansyfold.Probe.

#include <fmt/format.h>
#include <map>

#include "game/progress/state/DataManager.h"
#include "game/services/SDKManager.h"
#include "game/services/ads/RewardTaker.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/UiLayer.h"
#include "hosts/java/JavaText.h"

namespace tansyfold {
namespace {

// Receives the reward of a video. The count is static, so it adds up over all viewers and read()
// needs no pointer to one.
struct Viewer : Node, RewardTaker {
    void onVideoReward() override { ++rewards; }

    static inline int rewards = 0;
};

// Builds the whole table on each call, so every getter runs whichever entry is asked for. The name
// must be one of the keys, as at() throws on others. Waiting for a video is told by whether the UI
// layer holds a "video_loading" node.
std::string read(const std::string& what) {
    const DataManager& data = DataManager::getInstance();
    SDKManager& sdk = SDKManager::getInstance();
    const std::map<std::string, std::string> state{
        {"scene", fmt::to_string(static_cast<int>(currentScene()))},
        {"videoReady", fmt::to_string(sdk.isRewardVideoLoader())},
        {"videoWaiting", fmt::to_string(UiLayer::getInstance().find("video_loading") != nullptr)},
        {"rewards", fmt::to_string(Viewer::rewards)},
        {"interstitialReady", fmt::to_string(data.getInterstitialSuccess())},
        {"bannerReady", fmt::to_string(data.getBannerSuccess())},
        {"bannerClosed", fmt::to_string(data.getBannerClose())},
        {"bannerSize", fmt::format("{}x{}", sdk.getBannerWidth(), sdk.getBannerHeight())},
        {"apps", fmt::to_string(fmt::join(data.getAppList(), "|"))},
    };
    return state.at(what);
}

}  // namespace

extern "C" {

// A call without an answer becomes a Java null, which keeps it apart from an empty answer.
JNIEXPORT jstring JNICALL Java_tansyfold_Probe_call(JNIEnv* java, jclass, jint call) {
    const auto reply = SDKManager::getInstance().callHost(static_cast<HostCall>(call), "link");
    return reply ? toJava(*java, *reply) : nullptr;
}

// The strawberry takes four bytes in UTF-8 but two units in Java's UTF-16. The second text breaks
// off after two bytes of a three-byte character, so it is not valid UTF-8.
JNIEXPORT void JNICALL Java_tansyfold_Probe_openAwkwardLinks(JNIEnv*, jclass) {
    SDKManager::getInstance().onApp("https://a.test/菜谱?é=🍓");
    SDKManager::getInstance().onApp("cut\xe8\x8f");
}

JNIEXPORT void JNICALL Java_tansyfold_Probe_watchVideo(JNIEnv*, jclass) {
    RewardVideoManager::getInstance().watchVideoFor(stage().root().add<Viewer>());
}

// Sixty frames make one second of game time. Zero or a negative number runs none.
JNIEXPORT void JNICALL Java_tansyfold_Probe_skip(JNIEnv*, jclass, jint frames) {
    for (; frames > 0; --frames) stage().frame(1.0 / 60);
}

JNIEXPORT void JNICALL Java_tansyfold_Probe_enterLogo(JNIEnv*, jclass) {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kLogo, false);
}

JNIEXPORT jstring JNICALL Java_tansyfold_Probe_read(JNIEnv* java, jclass, jstring what) {
    return toJava(*java, read(fromJava(*java, what)));
}

}  // extern "C"

}  // namespace tansyfold
