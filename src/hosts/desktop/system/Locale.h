#pragma once

namespace tansyfold {

/// The game's number, 1 to 13, for the first language of the user's locale that it speaks; English otherwise.
int localeLanguage();

}  // namespace tansyfold
