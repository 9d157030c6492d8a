#pragma once

namespace tansyfold {

/// The languages of the game. The values are saved, and are the tags of the picker's buttons.
enum class LANGUAGE_TYPE {
    kAskTheHost = 0,
    kChinese = 1,
    kEnglish = 2,
    kArabic = 3,
    kPortuguese = 4,
    kSpanish = 5,
    kVietnamese = 6,
    kIndonesian = 7,
    kRussian = 8,
    kFrench = 9,
    kKorean = 10,
    kJapanese = 11,
    kThai = 12,
    kGerman = 13,
};

}  // namespace tansyfold
