// The native methods of the Java classes in the folder tansyfold/.

#include <mutex>

#include "game/shell/AppDelegate.h"
#include "hosts/common/Machine.h"
#include "hosts/java/JavaHost.h"
#include "hosts/java/JavaText.h"
#include "platform/Memory.h"

namespace tansyfold {
namespace {

/// The game between `Game.start` and `Game.stop`.
struct Run {
    Run(JNIEnv& java, const Settings& settings) : host(java), machine(settings) {}

    // Destroyed after the machine, since members go in reverse order, so the host outlives it.
    JavaHost host;
    Machine machine;
};

/// Reports may come from any thread; everything else belongs to the thread that runs the frames.
std::mutex runMutex;
// Null while no game runs. Only start and stop change it, both under the lock, so the frame thread
// may read it without locking.
std::unique_ptr<Run> run;

// The lock is held through the call, so stop cannot destroy the game while an event is being
// handed over. An event that comes before start or after stop is dropped.
void report(HostEvent event, std::string text = "") {
    const std::scoped_lock lock(runMutex);
    if (run) AppDelegate::report(event, std::move(text));
}

void start(JNIEnv& java, const Settings& settings) {
    returnLargeBlocksWhenFreed();
    {
        // The lock ends before launch. The mutex is not recursive, so a host call that led Java to
        // report an event on this same thread would otherwise deadlock.
        const std::scoped_lock lock(runMutex);
        if (run) throw std::logic_error("the game is already running");
        run = std::make_unique<Run>(java, settings);
    }
    AppDelegate::launch(run->host);
}

/// Turns a C++ exception, which must not unwind through the virtual machine, into a Java one.
template <class Work>
void guarded(JNIEnv& java, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        const jstring reason = toJava(java, error.what());
        // A null here means that Java already has an exception pending, which it throws once the
        // native method returns.
        if (!reason) return;
        const jclass type = java.FindClass("java/lang/IllegalStateException");
        const jobject thrown =
            java.NewObject(type, java.GetMethodID(type, "<init>", "(Ljava/lang/String;)V"), reason);
        // Throw only marks the exception as pending; C++ runs on and returns normally.
        if (thrown) java.Throw(static_cast<jthrowable>(thrown));
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_tansyfold_Game_start(JNIEnv* java, jclass, jstring resources, jstring save,
                                                 jstring server, jint width, jint height) {
    guarded(*java, [&] {
        start(*java, {.width = width,
                      .height = height,
                      .resources = fromJava(*java, resources),
                      .save = fromJava(*java, save),
                      .server = fromJava(*java, server)});
    });
}

JNIEXPORT jboolean JNICALL Java_tansyfold_Game_runFrame(JNIEnv* java, jclass) {
    // Stays false when no game runs or when the frame throws, so Java gets the same answer as for
    // a game that has quit.
    bool goesOn = false;
    guarded(*java, [&] { goesOn = run && run->machine.loop().runFrame(); });
    return goesOn;
}

JNIEXPORT void JNICALL Java_tansyfold_Game_stop(JNIEnv*, jclass) {
    // Waits for a report in progress on another thread. Without a game it does nothing.
    const std::scoped_lock lock(runMutex);
    run.reset();
}

JNIEXPORT void JNICALL Java_tansyfold_ADRewardVideoManager_onRewardVideoClose(JNIEnv*, jclass) {
    report(HostEvent::kRewardVideoClose);
}

JNIEXPORT void JNICALL Java_tansyfold_ADRewardVideoManager_onRewardVideoCloseComplete(JNIEnv*, jclass) {
    report(HostEvent::kRewardVideoCloseComplete);
}

JNIEXPORT void JNICALL Java_tansyfold_ADRewardVideoManager_onRewardVideoSuccess(JNIEnv*, jclass) {
    report(HostEvent::kRewardVideoSuccess);
}

JNIEXPORT void JNICALL Java_tansyfold_ADInterstialManager_onInterstitialSuccess(JNIEnv*, jclass) {
    report(HostEvent::kInterstitialSuccess);
}

JNIEXPORT void JNICALL Java_tansyfold_ADInterstialManager_onInterstitialCloseComplete(JNIEnv*, jclass) {
    report(HostEvent::kInterstitialCloseComplete);
}

JNIEXPORT void JNICALL Java_tansyfold_ADBannerManager_onBannerSuccess(JNIEnv*, jclass) {
    report(HostEvent::kBannerSuccess);
}

JNIEXPORT void JNICALL Java_tansyfold_ADBannerManager_onBannerClose(JNIEnv*, jclass) {
    report(HostEvent::kBannerClose);
}

JNIEXPORT void JNICALL Java_tansyfold_APPListManager_setAppList(JNIEnv* java, jclass, jstring packages) {
    // The text is converted before report takes the lock, so the conversion's calls into Java are
    // not made under it.
    report(HostEvent::kSetAppList, fromJava(*java, packages));
}

JNIEXPORT void JNICALL Java_tansyfold_ADSplashActivity_onSplashClose(JNIEnv*, jclass) {
    report(HostEvent::kSplashClose);
}

}  // extern "C"

}  // namespace tansyfold
