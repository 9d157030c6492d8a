#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/draw/Picture.h"
#include "engine/ports/ImageCodec.h"
#include "game/tools/ColorManager.h"
#include "game/tools/DrawLineManager.h"
#include "game/tools/DrawManager.h"
#include "game/tools/EatManager.h"
#include "player/Rig.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// A tiny picture, a letter to a pixel, the top row first.
using Rows = std::vector<std::string>;

constexpr Color kRed{255, 0, 0};
const std::map<char, Color> kLetters{
    {'.', kWhite}, {'#', kBlack}, {'r', kRed}, {'h', {255, 255, 255, 128}}, {' ', kTransparent}};

Rows spell(const Image& image) {
    Rows rows(image.height(), std::string(image.width(), '?'));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (const auto& [letter, color] : kLetters) {
                if (image.at(x, y) == color) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

Rows plain(int width, int height, char letter) {
    return Rows(height, std::string(width, letter));
}

/// A picture of that size with `mark` on each pixel that the test admits, given the pixel's column and its
/// row from the bottom, counted from 1, as the tools name them.
Rows marked(int width, int height, char mark, const std::function<bool(double x, double y)>& inside) {
    Rows rows = plain(width, height, '.');
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            if (inside(x, height - row)) rows[row][x] = mark;
        }
    }
    return rows;
}

/// The sprite lies with its bottom left on the window's, so window points name its pixels.
class PixelTools : public testing::Test {
protected:
    PixelTools() { sprite.setAnchor({}); }

    std::string write(const Rows& rows) {
        Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) image.at(x, y) = kLetters.at(rows[y][x]);
        }
        const std::string name = std::to_string(++files) + ".png";
        stage().images().writePng(image, folder / name);
        return name;
    }

    /// What one step from `from` to `to` makes of a white picture, with red paint.
    Image stroke(int width, int height, Vec2 from, Vec2 to, const Brush& brush) {
        const std::string file = write(plain(width, height, '.'));
        draw.onDrawBegan(from);
        draw.drawImage(&sprite, to, file, write(plain(width, height, 'r')), brush);
        return draw.getInitImageIcon(file).image();
    }

    /// Each shape that a bite at `at` leaves of a fresh copy of the picture, over forty bites.
    std::set<Rows> biteShapes(const std::string& cake, Vec2 at, int size = 1) {
        EatManager& eat = EatManager::getInstance();
        std::set<Rows> seen;
        for (int bite = 0; bite < 40; ++bite) {
            eat.clearEatImage();
            eat.onEat(sprite, cake, {.location = at}, size);
            seen.insert(spell(eat.getEatImageIcon(cake).image()));
        }
        return seen;
    }

    TempFolder folder;
    int files = 0;
    Rig rig{{.window = {40, 40}, .resources = folder.path()}};
    Sprite& sprite = stage().root().add<Sprite>();
    ColorManager& color = ColorManager::getInstance();
    DrawManager& draw = DrawManager::getInstance();
};

TEST_F(PixelTools, AFillStopsAtOutlinesOtherAlphasAndTheEdges) {
    const Rows page{"..#..", ".h#..", "###..", ".#.#."};
    const std::vector<std::pair<Vec2, Rows>> cases{
        {{0.9f, 4}, {"rr#..", "rh#..", "###..", ".#.#."}},  // the top edge names the top row
        {{4, 1.5f}, {"..#rr", ".h#rr", "###rr", ".#.#r"}},  // no wrapping into the next row
        {{2, 3}, page},                                     // an outline
        {{2, 1}, page},                                     // a single pixel
        {{4, 0.9f}, page},                                  // below the picture
        {{5, 3}, page},
    };
    for (const auto& [point, expected] : cases) {
        color.addColorImage(sprite, write(page));
        color.drawColor(point, kRed);
        EXPECT_EQ(spell(color.picture().image()), expected) << point.x << ", " << point.y;
    }
}

TEST_F(PixelTools, AFillAroundAnOutlineReachesBothSidesAndShows) {
    const std::string half(11, '.');
    color.addColorImage(sprite, write({half + '#' + half + "#.."}));
    color.drawCircleColor({11, 1}, kRed);
    EXPECT_EQ(spell(color.picture().image()), Rows{"rrrrrrrrrrr#rrrrrrrrrrr#.."});
    EXPECT_EQ(rig.picture().at(3, 39).g, 0);
    EXPECT_EQ(rig.picture().at(25, 39), kWhite);
}

TEST_F(PixelTools, AHugeFillInTheColourItAlreadyHasEnds) {
    color.addColorImage(sprite, write(plain(1024, 1024, 'r')));
    color.drawColor({5, 5}, kRed);
    EXPECT_EQ(color.picture().image(), Image(1024, 1024, kRed));
}

TEST_F(PixelTools, CopyStampsADiscAndJoinsStepsWithStrips) {
    EXPECT_EQ(spell(stroke(5, 4, {}, {0, 4}, {DRAWTYPE::kCopy, 3})),
              (Rows{"rrr..", "rrr..", "rrr..", "....."}));
    EXPECT_EQ(spell(stroke(16, 5, {6, 3}, {8, 3}, {DRAWTYPE::kCopy, 1, true})),
              (Rows{"................", ".rrrrrrrrrrrrr..", ".rrrrrrrrrrrrr..", ".rrrrrrrrrrrrr..",
                    "................"}));
}

TEST_F(PixelTools, CoverFadesTowardsTheRimAndClearAddsUp) {
    const auto greens = [](const Image& image) {
        std::vector<int> values;
        for (const Color pixel : image.pixels()) values.push_back(pixel.g);
        return values;
    };
    EXPECT_EQ(greens(stroke(6, 1, {}, {0, 1}, {DRAWTYPE::kCover, 4})),
              (std::vector{0, 63, 127, 191, 255, 255}));
    // Downwards: a strip on each row of the way, and the disc on the last.
    EXPECT_EQ(greens(stroke(1, 4, {0, 4}, {0, 2}, {DRAWTYPE::kClear, 1, true})),
              (std::vector{153, 153, 91, 255}));
}

TEST_F(PixelTools, StrokesShowEveryThirdStepAndLastUntilReloaded) {
    const std::string page = write(plain(4, 1, '.'));
    const std::string paint = write(plain(4, 1, 'r'));
    // The sprite shows the page already, as on a screen, so the first steps have nothing to hand it.
    sprite.setImage(Image(4, 1, kWhite));
    for (const float x : {0.f, 1.f, 2.f}) {
        if (x > 0) {
            EXPECT_EQ(rig.picture().at(0, 39), kWhite);
        }
        draw.drawImage(&sprite, {x, 1}, page, paint, {DRAWTYPE::kCopy, 1});
    }
    EXPECT_EQ(rig.picture().at(0, 39), kRed);
    draw.drawImageAll(page, write({"#.#."}));
    EXPECT_EQ(spell(draw.getInitImageIcon(page).image()), Rows{"#.#."});
    draw.clearDrawImage(page);
    EXPECT_EQ(spell(draw.getInitImageIcon(page).image()), Rows{"...."});
}

TEST_F(PixelTools, AFreshStrokeLeavesTheSpriteAloneForTwoSteps) {
    const std::string art = write(plain(8, 8, '.'));
    const std::string paint = write(plain(8, 8, 'r'));
    sprite.setPicture(art);
    const std::shared_ptr<Picture> shown = sprite.picture();
    for (const float x : {1.f, 2.f}) {
        draw.drawImage(&sprite, {x, 1}, art, paint, {DRAWTYPE::kCopy, 1});
        EXPECT_EQ(sprite.picture().get(), shown.get());
    }
    EXPECT_EQ(spell(draw.getInitImageIcon(art).image())[6], "..r.r...");
    draw.drawImage(&sprite, {3, 1}, art, paint, {DRAWTYPE::kCopy, 1});
    EXPECT_NE(sprite.picture().get(), shown.get());
}

TEST_F(PixelTools, ASpriteOfAnArtFileKeepsItsSizeAndDensity) {
    // Art files hold two pixels a point.
    const std::string art = write(plain(9, 6, '.'));
    const std::string paint = write(plain(9, 6, 'r'));
    EatManager& eat = EatManager::getInstance();
    const std::vector<std::pair<std::string, std::function<void()>>> tools{
        {"fill",
         [&] {
             color.addColorImage(sprite, art);
             color.drawColor({1, 1}, kRed);
         }},
        {"stroke",
         [&] {
             for (int step = 0; step < 3; ++step)
                 draw.drawImage(&sprite, {1, 1}, art, paint, {DRAWTYPE::kCopy, 1});
             EXPECT_EQ(spell(draw.getInitImageIcon(art).image())[4], "..r......");
         }},
        {"bite",
         [&] {
             eat.onEat(sprite, art, {.location = {1, 1}}, 9);
         }},
    };
    sprite.setPicture(art);
    for (const auto& [tool, use] : tools) {
        const std::shared_ptr<Picture> shown = sprite.picture();
        use();
        EXPECT_NE(sprite.picture().get(), shown.get()) << tool;
        EXPECT_EQ(sprite.size(), (Size{4.5f, 3})) << tool;
        EXPECT_EQ(sprite.picture()->size(), (Size{4.5f, 3})) << tool;
    }
}

TEST_F(PixelTools, OnArtADotLandsOnThePixelUnderTheFinger) {
    // An art file of 8 by 8 pixels, shown 4 by 4 points. The finger is on the middle of a pixel's top edge,
    // where a point names that pixel, and a brush of one pixel paints it alone. Each pixel it misses is
    // marked.
    const std::string page = write(plain(8, 8, '.'));
    const std::string paint = write(plain(8, 8, 'r'));
    sprite.setPicture(page);
    Rows missed = plain(8, 8, '.');
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            draw.clearDrawImage(page);
            const Vec2 finger{(static_cast<float>(column) + 0.5f) / 2, static_cast<float>(8 - row) / 2};
            draw.drawImage(&sprite, finger, page, paint, {DRAWTYPE::kCopy, 1});
            Rows dot = plain(8, 8, '.');
            dot[row][column] = 'r';
            if (spell(draw.getInitImageIcon(page).image()) != dot) missed[row][column] = '#';
        }
    }
    EXPECT_EQ(missed, plain(8, 8, '.'));
}

TEST_F(PixelTools, OnArtAWayAFillAndABiteLandUnderTheFinger) {
    sprite.setPicture(write(plain(8, 8, '.')));

    // A covering brush of one pixel paints just the pixels along the way.
    Rows way = plain(8, 8, '.');
    way[4] = ".rrrrrrr";
    EXPECT_EQ(spell(stroke(8, 8, {0.5f, 2}, {3.5f, 2}, {DRAWTYPE::kCover, 1, true})), way);

    // A finger in the corner that the outline closes off fills that corner.
    const Rows corner{"....#...", "....#...", "....#...", "....####",
                      "........", "........", "........", "........"};
    color.addColorImage(sprite, write(corner));
    color.drawColor({3.6f, 3.6f}, kRed);
    EXPECT_EQ(spell(color.picture().image()), (Rows{"....#rrr", "....#rrr", "....#rrr", "....####",
                                                    "........", "........", "........", "........"}));

    // Each of the four shapes is centred on the finger, at the top right of an art file of 4 by 4 pixels.
    const std::string cake = write(plain(4, 4, '.'));
    sprite.setPicture(cake);
    EXPECT_EQ(biteShapes(cake, {1.5f, 1.5f}), (std::set<Rows>{{"....", "... ", "....", "...."},
                                                              {"..  ", "..  ", "..  ", "...."},
                                                              {".   ", ".   ", ".   ", "...."},
                                                              {"..  ", "..  ", "..  ", "..  "}}));
}

TEST_F(PixelTools, AWildPointChangesNothingAndReturnsAtOnce) {
    // A tool that runs on forever ends the test program within seconds, not at the test runner's timeout.
    std::signal(SIGALRM, [](int) {
        constexpr std::string_view kMessage = "a tool is still at work after 5 seconds\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage.data(), kMessage.size());
        std::_Exit(EXIT_FAILURE);
    });
    alarm(5);

    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string page = write(plain(4, 4, '.'));
    const std::string paint = write(plain(4, 4, 'r'));
    EatManager& eat = EatManager::getInstance();
    for (const Vec2 wild :
         {Vec2{3e9f, 3e9f}, {-3e9f, -3e9f}, {infinity, infinity}, {-infinity, 2}, {nan, nan}}) {
        color.addColorImage(sprite, page);
        color.drawColor(wild, kRed);
        color.drawCircleColor(wild, kRed);
        EXPECT_EQ(spell(color.picture().image()), plain(4, 4, '.')) << wild.x << ", " << wild.y;

        eat.onEat(sprite, page, {.location = wild}, 1);
        EXPECT_EQ(spell(eat.getEatImageIcon(page).image()), plain(4, 4, '.')) << wild.x << ", " << wild.y;

        // Out to the wild point and back: only the dot at the end is painted.
        draw.clearDrawImage(page);
        draw.onDrawBegan({1, 1});
        for (const Vec2 step : {wild, Vec2{1, 1}})
            draw.drawImage(&sprite, step, page, paint, {DRAWTYPE::kCopy, 1, true});
        EXPECT_EQ(spell(draw.getInitImageIcon(page).image()), (Rows{"....", "....", "....", ".r.."}))
            << wild.x << ", " << wild.y;
    }
    alarm(0);
}

TEST_F(PixelTools, NothingIsPaintedWithoutPaintOrWithoutARadius) {
    const std::string page = write(plain(4, 4, '.'));
    const std::vector<std::pair<std::string, int>> cases{{"missing.png", 9},
                                                         {write(plain(4, 3, 'r')), 9},
                                                         {write(plain(3, 4, 'r')), 9},
                                                         {write(plain(4, 4, 'r')), 0}};
    for (const auto& [paint, radius] : cases) {
        draw.drawImage(&sprite, {2, 2}, page, paint, {DRAWTYPE::kCover, radius, true});
        EXPECT_EQ(spell(draw.getInitImageIcon(page).image()), plain(4, 4, '.')) << paint;
    }
}

TEST_F(PixelTools, ABiteTakesOneOfFourShapesAndIsCutAtTheEdges) {
    EatManager::getInstance().onChangeRGB(0, 1);
    const std::string cake = write(plain(4, 4, '.'));
    EXPECT_EQ(biteShapes(cake, {0, 1}), (std::set<Rows>{{"....", "....", "....", " ..."},
                                                        {"....", "....", "  ..", "  .."},
                                                        {"....", "....", "   .", "   ."},
                                                        {"....", "  ..", "  ..", "  .."}}));
}

TEST_F(PixelTools, BitesAndDotsOfAnySizeKeepTheirShapesCutToThePicture) {
    // The shapes by their bounds and tests alone, over the picture's pixels: a tool that walks less of a
    // shape than it should, or wraps around an edge, differs.
    constexpr int kWidth = 6;
    constexpr int kHeight = 5;
    const auto bites = [](Vec2 at, double size) {
        std::set<Rows> shapes;
        for (const auto& [across, up, round] : {std::tuple{size, size, true},
                                                {size, size, false},
                                                {2 * size, size, false},
                                                {size, 2 * size, false}}) {
            shapes.insert(marked(kWidth, kHeight, ' ', [&](double x, double y) {
                const double dx = x - at.x;
                const double dy = y - at.y;
                return x >= std::trunc(at.x - across) && x <= at.x + across && y >= std::trunc(at.y - up) &&
                       y <= at.y + up && (!round || dx * dx + dy * dy < across * across);
            }));
        }
        return shapes;
    };
    const auto dot = [](Vec2 at, double radius) {
        return marked(kWidth, kHeight, 'r', [&](double x, double y) {
            const double dx = x - std::trunc(at.x);
            const double dy = y - std::trunc(at.y);
            return dx * dx + dy * dy < radius * radius;
        });
    };

    const std::string page = write(plain(kWidth, kHeight, '.'));
    const std::string paint = write(plain(kWidth, kHeight, 'r'));
    for (const int size : {std::numeric_limits<int>::max(), 1'000'000'000, 20'000, 5, 3, 2, 1, 0}) {
        for (const Vec2 at :
             {Vec2{2.5f, 2.5f}, {0, 1}, {-2.5f, 3}, {5.9f, 5}, {3, 6.5f}, {7, -1}, {-4, -4}}) {
            EXPECT_EQ(biteShapes(page, at, size), bites(at, size)) << size << " at " << at.x << ", " << at.y;
            draw.clearDrawImage(page);
            draw.onDrawBegan(at);
            draw.drawImage(&sprite, at, page, paint, {DRAWTYPE::kCopy, size});
            EXPECT_EQ(spell(draw.getInitImageIcon(page).image()), dot(at, size))
                << size << " at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(PixelTools, AStrokeOfAHugeBrushCoversThePicture) {
    for (const int radius : {std::numeric_limits<int>::max(), 1'000'000'000, 20'000}) {
        for (const DRAWTYPE type : {DRAWTYPE::kCopy, DRAWTYPE::kCover}) {
            EXPECT_EQ(spell(stroke(6, 5, {-3, 2}, {9, 4}, {type, radius, true})), plain(6, 5, 'r')) << radius;
        }
    }
}

TEST_F(PixelTools, OutliveTheirNodes) {
    DrawLineManager& lines = DrawLineManager::getInstance();
    color.addColorImage(sprite, write({"..."}));
    lines.addDraw(sprite);
    lines.onDrawBegin({0, 20});
    lines.onDrawMove({40, 20}, 4, kRed);
    EXPECT_EQ(rig.picture().at(20, 20), kRed);

    sprite.remove();
    rig.frame();
    color.drawColor({1, 1}, kRed);
    color.drawCircleColor({1, 1}, kRed);
    lines.onDrawMove({}, 4, kRed);
    lines.removeDraw();
    EXPECT_EQ(spell(color.picture().image()), Rows{"..."});
}

}  // namespace
}  // namespace tansyfold
