/*
 * Keeps the current language and a table of its texts, read from one XML file per language. A
 * change stores the language first, because readLanguage() derives the file name from it, and then
 * reads the texts and saves.
 */
#include "game/shell/language/LanguageManager.h"

#include <array>

#include "engine/resources/Files.h"
#include "engine/resources/PropertyList.h"
#include "game/progress/state/LocalManager.h"
#include "game/services/SDKManager.h"

namespace tansyfold {
namespace {

std::string fileOf(LANGUAGE_TYPE language) {
    static constexpr std::array kWords{"",          "zhongwen", "yingyu",  "alaboyu", "putaoyayu",
                                       "xibanyayu", "yuenanyu", "yinniyu", "eyu",     "fayu",
                                       "hanyu",     "riyu",     "taiyu",   "deyu"};
    // kRussian is 8 and gives language/language_eyu.xml; a value past the table gives
    // language/language_.xml.
    const auto index = static_cast<std::size_t>(language);
    return std::string("language/language_") + (index < kWords.size() ? kWords[index] : "") + ".xml";
}

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    if (language == LANGUAGE_TYPE::kAskTheHost) return SDKManager::getInstance().getLanguage();
    currentLanguage_ = language;
    readLanguage();
    LocalManager::getInstance().writeLocal_Language();
}

void LanguageManager::readLanguage() {
    // Cleared before the file check, so a missing file leaves no texts of the previous language
    // and getInfo() returns empty strings.
    languageTable_.clear();
    const std::string file = fileOf(currentLanguage_);
    // The host or the save may name a language that there is no file for.
    if (!stage().files().exists(file)) return;
    for (Dictionary& entry : parseDictionaries(stage().files().read(file).value_or(""))) {
        // emplace() keeps the first of two entries with the same id.
        if (entry.contains("id")) languageTable_.emplace(entry["id"], entry["info"]);
    }
}

std::string LanguageManager::getInfo(const std::string& key) const {
    const auto entry = languageTable_.find(key);
    return entry == languageTable_.end() ? "" : entry->second;
}

}  // namespace tansyfold
