/*
 * Checks the typesetter by what it measures and by where the ink falls in the images it paints.
 * inkOf reduces an image to the box of its inked pixels, from which the tests read line breaks and
 * alignment. Other tests compare whole images, between threads and between broken and repaired
 * text. Areas and font sizes are in units, while painted images are in pixels, units times the
 * scale given to paint.
 */
#include "platform/PangoTypesetter.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

namespace tansyfold {
namespace {

/// The box around all pixels that are more than faintly inked.
Rect inkOf(const Image& image) {
    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // are exclusive: one pixel at 3, 5 gives a box at 3, 5 of size 1 x 1. With no ink at all the
    // size stays negative.
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a < 128) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    return {float(left), float(top), float(right - left), float(bottom - top)};
}

TEST(PangoTypesetter, WrapsALineOfEveryLanguageIntoItsAreaWithNoMissingGlyph) {
    PangoTypesetter typesetter;
    const TextStyle style{.fontSize = 40, .outlineWidth = 3, .area = {240, 120}};
    for (const char* line : {
             "欢迎来到我们的餐厅，一起做菜吧！",
             "Selamat datang di restoran kami!",
             "Welcome to our little restaurant!",
             "いらっしゃいませ！料理を作りましょう。",
             "우리 식당에 오신 것을 환영합니다!",
             "Chào mừng bạn đến với nhà hàng!",
             "Добро пожаловать в наш ресторан!",
             "Süße Grüße aus unserer Küche!",
             "Un gâteau, des œufs, ça te plaît ?",
             "¡Qué rica está la piña, niños!",
             "Pão, maçã e limão para você!",
             "ยินดีต้อนรับสู่ร้านอาหารของเรา",
             "مرحبًا بك في مطعمنا الصغير، هيا نطبخ!",
         }) {
        const TextMetrics metrics = typesetter.measure(line, style);
        EXPECT_EQ(metrics.missingGlyphs, 0) << line;
        EXPECT_TRUE(metrics.fits) << line;
        // Ink this tall in relation to the font size used takes more than one line, which shows
        // that the text was wrapped and not merely shrunk.
        EXPECT_GT(inkOf(typesetter.paint(line, style, 1)).height, 1.6f * metrics.fontSize) << line;
    }
    // A private-use character, for which no ordinary font has a glyph.
    EXPECT_EQ(typesetter.measure("\U0010fffd", style).missingGlyphs, 1);
}

TEST(PangoTypesetter, ShrinksRatherThanBreakAWordButNotBelowHalf) {
    PangoTypesetter typesetter;
    for (const char* word : {"Strawberries", "환영합니다"}) {
        const float width = typesetter.measure(word, {.fontSize = 40}).size.width;
        // The area is 0.76 of the word's natural width, so the font shrinks to about 40 x 0.76 =
        // 30.4. The height of 500 leaves the width as the one limit.
        const TextMetrics shrunk = typesetter.measure(word, {.fontSize = 40, .area = {width * 0.76f, 500}});
        EXPECT_TRUE(shrunk.fits);
        EXPECT_NEAR(shrunk.fontSize, 30, 1) << word;

        // Fitting in 0.4 of the width would take size 16. Shrinking stops at half of 40, so the
        // size is 20 and the text is reported as not fitting.
        const TextMetrics broken = typesetter.measure(word, {.fontSize = 40, .area = {width * 0.4f, 500}});
        EXPECT_FALSE(broken.fits);
        EXPECT_EQ(broken.fontSize, 20);
    }
}

TEST(PangoTypesetter, AlignsAcrossAndCentresDown) {
    PangoTypesetter typesetter;
    const auto ink = [&](const char* text, TextAlign align) {
        // The area of 300 x 100 at scale 2 gives an image of 600 x 200, which explains the 10, 590
        // and 300, 100 below.
        return inkOf(typesetter.paint(text, {.align = align, .area = {300, 100}}, 2));
    };
    EXPECT_LT(ink("HOH", TextAlign::kLeft).x, 10);
    EXPECT_GT(ink("HOH", TextAlign::kRight).right(), 590);
    // kLeft means the side where reading starts, which for Arabic is the right.
    EXPECT_GT(ink("مرحبا", TextAlign::kLeft).right(), 590);
    // HOH is the same from both sides and has nothing below the baseline, so the centre of its ink
    // can be compared with the centre of the area.
    EXPECT_LT((ink("HOH", TextAlign::kCenter).centre() - Vec2{300, 100}).length(), 2);
}

TEST(PangoTypesetter, PaintsPremultipliedFillInsideAnOutline) {
    const Color red = Color::rgb(0xff0000), blue = Color::rgb(0x0000ff);
    const Image image =
        PangoTypesetter().paint("O", {.color = red, .outlineColor = blue, .outlineWidth = 3}, 2);
    EXPECT_GT(std::ranges::count(image.pixels(), red), 100);
    EXPECT_GT(std::ranges::count(image.pixels(), blue), 100);
    // Pixels that are not opaque can lie only on the rim of the outline or outside it.
    // Premultiplied blue has its blue equal to its alpha, for instance 0, 0, 90, 90; any red would
    // mean that the fill reached past the outline.
    for (const Color pixel : image.pixels()) {
        if (pixel.a < 255) {
            ASSERT_EQ(pixel, (Color{0, 0, pixel.a, pixel.a}));
        }
    }
}

TEST(PangoTypesetter, PaintsTheSameOnAnotherThread) {
    PangoTypesetter typesetter;
    for (const TextStyle& style : {TextStyle{}, TextStyle{.outlineWidth = 3, .area = {210, 60}}}) {
        for (const char* text : {"Tiếng Việt", "العربية", "日本語", ""}) {
            // The painter is made on this thread and run on a new one, where anything the
            // libraries keep per thread has yet to be set up. The join comes before the
            // comparison, so the image is complete.
            std::function<Image()> painter = typesetter.painter(text, style, 2.5f);
            Image elsewhere;
            std::thread([&] { elsewhere = painter(); }).join();
            EXPECT_TRUE(elsewhere == typesetter.paint(text, style, 2.5f)) << text;
        }
    }
}

TEST(PangoTypesetter, SurvivesEmptyBrokenAndHugeTexts) {
    PangoTypesetter typesetter;
    EXPECT_TRUE(typesetter.paint({}, {}, 2).empty());
    // A byte that is not valid UTF-8 is painted as the replacement character, and the text after
    // it is kept.
    EXPECT_EQ(typesetter.paint("a\xff z", {}, 1), typesetter.paint("a\ufffd z", {}, 1));
    // 3000 wide letters at scale 4 would need far more pixels; the width is cut at 4096.
    EXPECT_EQ(typesetter.paint(std::string(3000, 'W'), {}, 4).width(), 4096);
}

}  // namespace
}  // namespace tansyfold
