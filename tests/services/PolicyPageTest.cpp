/*
 * Tests the policy page from two sides: the page opened before its text is available, which has to
 * show up later and scroll, and the conversion of the delivered HTML into plain lines.
 */
#include "game/services/privacy/YinSiZhengCeKuangView.h"
#include "game/services/privacy/YinSiZhengCeManager.h"
#include "game/shell/UiLayer.h"
#include "services/Promotion.h"

namespace tansyfold {
namespace {

TEST_F(Promotion, ThePolicyPageWaitsForItsTextAndScrolls) {
    launch(CURRENTSCENE::kHome);
    UiLayer::getInstance().add<YinSiZhengCeKuangView>();
    player->wait(1);
    player->gallery("services/policy_waiting");
    std::string html;
    for (int n = 1; n <= 40; ++n)
        html += fmt::format("<p><b>{}.</b>&nbsp;This paragraph is a test. 这是一段测试文字。</p>", n);
    // The text is served only after the page has opened, so it must arrive through a later request
    // and replace the waiting sign.
    server.serve(kPolicy, {R"({"data": {"p_content": ")" + html + R"("}})"});
    ASSERT_TRUE(eventuallyShows("scroll_view/info"));
    EXPECT_FALSE(player->find("video_loading"));
    player->gallery("services/policy");

    const Node& text = player->node("scroll_view/info");
    EXPECT_LT(text.worldBox().top(), player->node("tiao").worldBox().y);
    // Each drag moves up by 540, which is enough in four goes to lift the lower edge of the forty
    // paragraphs above the window's bottom.
    for (int i = 0; i < 4; ++i) player->drag({605, 20}, {605, 560});
    EXPECT_GT(text.worldBox().y, 0);
    player->tap("close");
    EXPECT_FALSE(player->sees<YinSiZhengCeKuangView>());
}

TEST(PolicyText, BecomesPlainLines) {
    Rig rig;
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    // One shared manager converts all the inputs, so a new text must replace the previous one.
    // Even empty input gives a single line break, while a lone less-than sign between numbers is
    // kept as text.
    for (const auto& [html, text] :
         std::map<std::string, std::string>{{"<p>A</p><p>B<br/>C</p>", "A\nB\nC\n"},
                                            {"", "\n"},
                                            {"A</p></p>B", "A\n\nB\n"},
                                            {"a&nbsp;b&amp;c & d", "a b c & d\n"},
                                            {"a;&b", "a;  \n"},
                                            {"1 < 2", "1 < 2\n"},
                                            {"a><b", "a>\n"}}) {
        policy.decodeNeiRong(html);
        EXPECT_EQ(policy.getYinSiNeiRong(), text) << html;
    }
}

}  // namespace
}  // namespace tansyfold
