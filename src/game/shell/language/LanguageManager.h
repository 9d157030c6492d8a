#pragma once

#include <map>
#include <string>

#include "engine/Singleton.h"
#include "game/shell/language/Language.h"

namespace tansyfold {

/// The language the game speaks, and its texts by key.
class LanguageManager : public Singleton<LanguageManager> {
public:
    Language getCurrentLanguage() const { return currentLanguage_; }
    /// Reads the language's texts and saves the choice. Views built earlier keep what they show.
    void setCurrentLanguage(Language language);
    void readLanguage();
    /// Empty for a key that the language lacks.
    std::string getInfo(const std::string& key) const;

    /// Pictures with words come in Chinese, and in English for every other language.
    bool isChinese() const { return currentLanguage_ == Language::kChinese; }
    std::string pick(const std::string& chinese, const std::string& other) const {
        return isChinese() ? chinese : other;
    }

private:
    Language currentLanguage_ = Language::kEnglish;
    std::map<std::string, std::string> languageTable_;
};

}  // namespace tansyfold
