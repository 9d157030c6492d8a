#pragma once

#include "game/shell/language/Language.h"

namespace tansyfold {

/// The first language of the user's locale that the game speaks; English otherwise.
LANGUAGE_TYPE localeLanguage();

}  // namespace tansyfold
