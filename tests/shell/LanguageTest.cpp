/*
 * Checks how a language is chosen, kept and spoken. The picker is opened from the home screen, a
 * choice is saved and must survive a relaunch, and only a launch with no saved choice asks the
 * host. The last test goes through the texts themselves and looks for empty, undrawable or
 * repeated translations.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/home/HomeView.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/shell/language/LanguageManager.h"
#include "game/shell/language/LanguageView.h"
#include "player/Player.h"
#include "support/Looking.h"

namespace tansyfold {
namespace {

// Ids run from 1 to this number and are cast straight to LANGUAGE_TYPE; the save holds the same
// numbers.
constexpr int kLanguages = 13;

// The button on the home screen has one face for each language, tagged with its id, and only the
// current one should be visible. A failed ASSERT leaves this helper but not the test that called
// it.
void openPicker(Player& player, int current) {
    player.waitFor<HomeView>();
    player.wait(3);
    const Node& face = *player.node("paopao").findByTag(current);
    ASSERT_TRUE(Player::isShown(face));
    player.tap(face);
    ASSERT_TRUE(player.sees<LanguageView>());
}

TEST(Language, EachOneCanBePickedAndIsKept) {
    Player player{afterConsent()};
    // With nothing picked yet the game speaks language 2, so that is the face to look for first.
    int current = 2;
    for (int id = 1; id <= kLanguages; ++id) {
        SCOPED_TRACE(id);
        openPicker(player, current);
        const Node& button = player.node("language#" + std::to_string(id));
        EXPECT_EQ(button.childAt<Label>(0).metrics().missingGlyphs, 0);
        player.tap(button);
        player.waitForScene();
        EXPECT_FALSE(player.sees<LanguageView>());
        // Only language 1 has a title and a menu button of its own; the other twelve share one set
        // of pictures.
        EXPECT_EQ(pictureOf(player, "title"), id == 1 ? "QX/KC/biaoti_c.png" : "QX/KC/biaoti_e.png");
        EXPECT_EQ(pictureOf(ZhuUiView::get().part("caidan")),
                  id == 1 ? "QX/CT/caidananniu.png" : "ying/caidananniu.png");
        if (id == 1) {
            player.wait(2);
            player.gallery("shell/home_chinese");
        }
        // Starting again proves that the choice comes from the save and not from memory.
        player.relaunch();
        EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), static_cast<LANGUAGE_TYPE>(id));
        current = id;
    }
    // There are thirteen relaunches but a single question: the host is asked at the first launch
    // and never once a language has been saved.
    EXPECT_EQ(player.asked(HostCall::kGetLanguage), 1);
}

TEST(Language, ThePickerShieldsTheHomeScreenUntilItIsClosed) {
    Player player{afterConsent()};
    openPicker(player, 2);
    player.wait(0.5);
    player.gallery("shell/language");
    // This button belongs to the home screen below. A tap that passed through the picker would ask
    // the host for kShowZfcmJiSuan.
    player.tap("fcm");
    EXPECT_EQ(player.asked(HostCall::kShowZfcmJiSuan), 0);
    player.tap("close");
    EXPECT_FALSE(player.sees<LanguageView>());
    EXPECT_EQ(player.saved("language"), 2);
}

TEST(Language, TheFirstLaunchTakesTheHostsAnswerIfItIsOne) {
    const struct {
        const char* reply;
        int saved;
        LANGUAGE_TYPE spoken;
        bool hasTexts;
    } kCases[] = {
        {" 9 (French)", 9, LANGUAGE_TYPE::kFrench, true},
        {"0", 0, LANGUAGE_TYPE::kEnglish, false},
        {"French", 0, LANGUAGE_TYPE::kEnglish, false},
        {"-4", -4, LANGUAGE_TYPE{-4}, false},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.reply);
        // The reply has to be part of the outset, because the question is asked while the player
        // is being built.
        Player player{afterConsent(), {.replies = {{HostCall::kGetLanguage, each.reply}}}};
        EXPECT_EQ(player.asked(HostCall::kGetLanguage), 1);
        EXPECT_EQ(player.saved("language"), each.saved);
        EXPECT_EQ(LanguageManager::getInstance().getCurrentLanguage(), each.spoken);
        EXPECT_EQ(!LanguageManager::getInstance().getInfo("renwu1").empty(), each.hasTexts);
    }
}

TEST(Language, EveryTextIsTranslatedAndCanBeDrawn) {
    std::vector<std::string> keys{"tongguan"};
    for (const auto& [stem, count] : {std::pair{"xinshou", 12}, {"chengjiu", 24}, {"renwu", 10}}) {
        for (int n = 1; n <= count; ++n) keys.push_back(stem + std::to_string(n));
    }
    // This leaves 1 + 12 + 24 + 10 - 1 = 46 keys, each tried in all thirteen languages.
    std::erase(keys, "xinshou7");

    Player player{afterConsent()};
    LanguageManager& language = LanguageManager::getInstance();
    for (const std::string& key : keys) {
        std::set<std::string> texts;
        for (int id = 1; id <= kLanguages; ++id) {
            language.setCurrentLanguage(static_cast<LANGUAGE_TYPE>(id));
            const Label label{language.getInfo(key)};
            EXPECT_FALSE(label.text().empty()) << key << " in " << id;
            EXPECT_EQ(label.metrics().missingGlyphs, 0) << label.text();
            // The set is new for each key, so a text may recur under another key, but two
            // languages may not share one for the same key. insert() reports a repeat through its
            // second value.
            EXPECT_TRUE(texts.insert(label.text()).second) << label.text() << " is a copy";
        }
    }
}

}  // namespace
}  // namespace tansyfold
