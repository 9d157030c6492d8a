#include "hosts/desktop/system/Locale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

/// In the order of the game's numbers for them.
constexpr std::array<std::string_view, 13> kCodes{"zh", "en", "ar", "pt", "es", "vi", "id",
                                                  "ru", "fr", "ko", "ja", "th", "de"};

std::string firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

int localeLanguage() {
    // As with gettext, the list of preferences in LANGUAGE comes before the locale itself.
    const std::string wishes = firstSet({"LANGUAGE"}) + ':' + firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    const auto numberOf = [](auto code) { return static_cast<int>(code - kCodes.begin()) + 1; };
    for (const std::string_view wish : split(wishes, ":")) {
        const auto code = std::ranges::find(kCodes, wish.substr(0, wish.find_first_of("_.@-")));
        if (code != kCodes.end()) return numberOf(code);
    }
    return numberOf(std::ranges::find(kCodes, "en"));
}

}  // namespace tansyfold
