#include "hosts/desktop/system/Locale.h"

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Parse.h"

namespace tansyfold {
namespace {

const std::map<std::string_view, Language> kByCode{
    {"zh", Language::kChinese},    {"en", Language::kEnglish},  {"ar", Language::kArabic},
    {"pt", Language::kPortuguese}, {"es", Language::kSpanish},  {"vi", Language::kVietnamese},
    {"id", Language::kIndonesian}, {"ru", Language::kRussian},  {"fr", Language::kFrench},
    {"ko", Language::kKorean},     {"ja", Language::kJapanese}, {"th", Language::kThai},
    {"de", Language::kGerman},
};

std::string firstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

Language localeLanguage() {
    // As with gettext, the list of preferences in LANGUAGE comes before the locale itself.
    const std::string wishes = firstSet({"LANGUAGE"}) + ':' + firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    for (const std::string_view wish : split(wishes, ":")) {
        const auto found = kByCode.find(wish.substr(0, wish.find_first_of("_.@-")));
        if (found != kByCode.end()) return found->second;
    }
    return Language::kEnglish;
}

}  // namespace tansyfold
