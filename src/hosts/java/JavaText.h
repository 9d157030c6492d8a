#pragma once

#include <jni.h>
#include <string>

/// Texts between UTF-8 and Java. JNI's own "UTF" functions use a dialect that garbles emoji and aborts on
/// stray bytes, so Java's real decoder is asked instead.
namespace tansyfold {

/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& java, const std::string& text);
/// Null gives an empty text.
std::string fromJava(JNIEnv& java, jstring text);

}  // namespace tansyfold
