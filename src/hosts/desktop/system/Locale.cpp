/*
 * Joins the environment's language settings into one list in order of preference and returns the
 * first entry whose language code is in the table.
 */
#include "hosts/desktop/system/Locale.h"

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

const std::map<std::string_view, LANGUAGE_TYPE> kByCode{
    {"zh", LANGUAGE_TYPE::kChinese},    {"en", LANGUAGE_TYPE::kEnglish},  {"ar", LANGUAGE_TYPE::kArabic},
    {"pt", LANGUAGE_TYPE::kPortuguese}, {"es", LANGUAGE_TYPE::kSpanish},  {"vi", LANGUAGE_TYPE::kVietnamese},
    {"id", LANGUAGE_TYPE::kIndonesian}, {"ru", LANGUAGE_TYPE::kRussian},  {"fr", LANGUAGE_TYPE::kFrench},
    {"ko", LANGUAGE_TYPE::kKorean},     {"ja", LANGUAGE_TYPE::kJapanese}, {"th", LANGUAGE_TYPE::kThai},
    {"de", LANGUAGE_TYPE::kGerman},
};

// An empty variable counts as unset, so an empty LC_ALL lets LC_MESSAGES or LANG decide.
std::string firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

LANGUAGE_TYPE localeLanguage() {
    // As with gettext, the list of preferences in LANGUAGE comes before the locale itself.
    const std::string wishes = firstSet({"LANGUAGE"}) + ':' + firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    for (const std::string_view wish : split(wishes, ":")) {
        // With LANGUAGE=nl:pt_BR and LANG=en_US.UTF-8, nl is not in the table, and pt_BR is cut to
        // pt, which gives Portuguese. A wish without any of these marks is looked up whole.
        const auto found = kByCode.find(wish.substr(0, wish.find_first_of("_.@-")));
        if (found != kByCode.end()) return found->second;
    }
    return LANGUAGE_TYPE::kEnglish;
}

}  // namespace tansyfold
