#pragma once

#include "engine/Stage.h"

namespace tansyfold {

inline constexpr const char* kConsentKey = "yinsi_agree";
/// Whether a parent has allowed the device permission.
inline constexpr const char* kPermissionKey = "isAuthority";

/// Whether the privacy policy has been agreed to.
inline bool hasConsent() {
    return stage().store().getBool(kConsentKey, false);
}

}  // namespace tansyfold
