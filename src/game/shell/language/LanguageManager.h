#pragma once

#include <map>
#include <string>

#include "engine/Singleton.h"
#include "game/shell/language/Language.h"

namespace tansyfold {

/// The language the game speaks, and its texts by key.
class LanguageManager : public Singleton<LanguageManager> {
public:
    LANGUAGE_TYPE getCurrentLanguage() const { return currentLanguage_; }
    /// Reads the language's texts and saves the choice. Views built earlier keep what they show.
    void setCurrentLanguage(LANGUAGE_TYPE language);
    void readLanguage();
    /// Empty for a key that the language lacks.
    std::string getInfo(const std::string& key) const;

    /// Pictures with words come in Chinese, and in English for every other language.
    bool isChinese() const { return currentLanguage_ == LANGUAGE_TYPE::kChinese; }
    std::string pick(const std::string& chinese, const std::string& other) const {
        return isChinese() ? chinese : other;
    }

private:
    LANGUAGE_TYPE currentLanguage_ = LANGUAGE_TYPE::kEnglish;
    std::map<std::string, std::string> languageTable_;
};

}  // namespace tansyfold
