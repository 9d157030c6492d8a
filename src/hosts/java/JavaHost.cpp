#include "hosts/java/JavaHost.h"

#include "hosts/java/JavaText.h"

namespace tansyfold {
namespace {

constexpr const char* kBridgeClass = "tansyfold/Bridge";
/// The class, and the argument or the reply.
constexpr jint kLocalReferences = 2;

bool hasArgument(HostCall call) {
    return call == HostCall::kOnApp;
}

const char* signatureOf(HostCall call) {
    if (hasArgument(call)) return "(Ljava/lang/String;)V";
    return hasReply(call) ? "()Ljava/lang/String;" : "()V";
}

}  // namespace

std::optional<std::string> JavaHost::call(HostCall call, const std::string& argument) {
    std::optional<std::string> reply;
    if (java_.PushLocalFrame(kLocalReferences) == JNI_OK) {
        const jclass bridge = java_.FindClass(kBridgeClass);
        const jmethodID method =
            bridge ? java_.GetStaticMethodID(bridge, nameOf(call), signatureOf(call)) : nullptr;
        if (method) reply = invoke(bridge, method, call, argument);
        java_.PopLocalFrame(nullptr);
    }
    // A failed lookup leaves an exception behind, which would fail the next call.
    java_.ExceptionClear();
    return reply;
}

std::optional<std::string> JavaHost::invoke(jclass bridge, jmethodID method, HostCall call,
                                            const std::string& argument) {
    jobject reply = nullptr;
    if (hasReply(call)) {
        reply = java_.CallStaticObjectMethod(bridge, method);
    } else if (!hasArgument(call)) {
        java_.CallStaticVoidMethod(bridge, method);
    } else if (const jstring text = toJava(java_, argument)) {
        java_.CallStaticVoidMethod(bridge, method, text);
    }
    if (!java_.ExceptionCheck()) return fromJava(java_, static_cast<jstring>(reply));

    // The host's mistake is shown to its developer, and the child plays on.
    java_.ExceptionDescribe();
    return std::nullopt;
}

}  // namespace tansyfold
