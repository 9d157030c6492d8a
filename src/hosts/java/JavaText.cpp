/*
 * Converts by way of byte arrays, with java.lang.String doing the coding in both directions. Each
 * conversion works in a local frame of its own, so its temporary references are freed at once.
 */
#include "hosts/java/JavaText.h"

namespace tansyfold {
namespace {

constexpr const char* kCharset = "UTF-8";
// toJava needs the most: the bytes, the class, the charset's name and the new string.
constexpr jint kLocalReferences = 4;

}  // namespace

jstring toJava(JNIEnv& java, const std::string& text) {
    if (java.PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto size = static_cast<jsize>(text.size());
    jobject result = nullptr;
    if (const jbyteArray bytes = java.NewByteArray(size)) {
        java.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass type = java.FindClass("java/lang/String");
        const jmethodID decode = java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        result = java.NewObject(type, decode, bytes, java.NewStringUTF(kCharset));
    }
    // Frees the frame but carries the result over to the caller's as a fresh reference; null stays
    // null.
    return static_cast<jstring>(java.PopLocalFrame(result));
}

std::string fromJava(JNIEnv& java, jstring text) {
    if (!text || java.PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    const jmethodID encode =
        java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes =
        static_cast<jbyteArray>(java.CallObjectMethod(text, encode, java.NewStringUTF(kCharset)));
    std::string result;
    // After a failure the result is empty and the exception stays pending.
    if (!java.ExceptionCheck()) {
        const jsize size = java.GetArrayLength(bytes);
        result.resize(size);
        java.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    }
    java.PopLocalFrame(nullptr);
    return result;
}

}  // namespace tansyfold
