#pragma once

#include <jni.h>

#include "game/services/Host.h"

namespace tansyfold {

/// Makes each call of the game a call of the static method of that name in the Java class `tansyfold.Bridge`.
/// A method that the class lacks is skipped in silence.
class JavaHost final : public Host {
public:
    /// `java` belongs to the thread that runs the frames.
    explicit JavaHost(JNIEnv& java) : java_(java) {}

    std::optional<std::string> call(HostCall call, const std::string& argument) override;

private:
    std::optional<std::string> invoke(jclass bridge, jmethodID method, HostCall call,
                                      const std::string& argument);

    JNIEnv& java_;
};

}  // namespace tansyfold
