/*
 * Leads the player through filling, mixing and serving the salad. decodeStep() arms the gesture,
 * clip or panel of the current step, and that in turn leads to the next step. Mashing, dicing the
 * egg and stirring happen in panels of their own, which lead back into the chain here. Serving
 * stays on one step for several trips of the spoon, with servingCount_ telling takeSpoonful() and
 * serveSpoonful() which row of kSpoonfuls applies.
 */
#include "game/recipes/potato_salad/TuDouShaLa3View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Tap.h"
#include "game/cooking/stove/Scoop.h"
#include "game/recipes/potato_salad/TuDouShaLaJiDanView.h"
#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"
#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kBowl[] = "shalawan";
constexpr char kDish[] = "chengpin";

constexpr Vec2 kBowlAside{265.18f, 293.32f};
constexpr float kDishEndX = 600;
constexpr float kFallSeconds = 0.6f;
constexpr float kSpoonSeconds = 0.42f;

/// A spoonful: its stretch of the two spoon clips, and the scales it leaves the salad at.
struct Spoonful {
    const char* timeline;
    float inBowl;
    float onDish;
};
// Row by row the salad in the bowl shrinks, 0.78, 0.56, 0, while the helping on the dish grows,
// 0.4, 0.66, 1. The number of rows is also the number of trips awaitServing() asks for.
constexpr Spoonful kSpoonfuls[] = {
    {"animation1", 0.78f, 0.4f}, {"animation2", 0.56f, 0.66f}, {"animation3", 0, 1}};

}  // namespace

void TuDouShaLa3View::onRun() {
    loadScreen("qx_csb/CF_tudoushala_3.csb");
    hideNodes({"shalawan/!wan", kDish, "chengpin/*", "shaozi", "shaozi/#0"});
    startAfter(kLaterScreenDelay, kAskForPotatoes);
}

void TuDouShaLa3View::decodeStep() {
    switch (getStep()) {
    case kAskForPotatoes:
        return awaitFood("tudou", kMash);
    case kMash:
        return playClip({
            .file = clipFile("tudou"),
            .inPlaceOf = kBowl,
            .sound = kPlopSound,
            .seconds = kFallSeconds,
            .next = [this] { open<TuDouShaLaTuDouNiView>([this] { changeStep(kAskForEgg); }); },
        });
    case kAskForEgg:
        showNodes({"shalawan/tudouni"});
        // The mashing panel is still closing, and a tap ahead of the hand would leave the hand behind.
        return startAfter(0.5f, [this] { awaitEgg(); });
    // The egg panel leads here when it is done, so the diced egg drops into the bowl before the
    // cucumber is asked for.
    case kAskForCucumber:
        sound().playEffect(kPlopSound);
        dropIn(node("shalawan/jidan"));
        return awaitFood("huanggua", kAddCucumber);
    case kAddCucumber:
        return addFood("huanggua", kAskForCarrot);
    case kAskForCarrot:
        return awaitFood("huluobo", kAddCarrot);
    case kAddCarrot:
        return addFood("huluobo", kAskForMustard);
    case kAskForMustard:
        return awaitSauce("jiemo", "QX/CF/tudoushalan/jiaoban/jiemo_2.png", kSqueezeMustard);
    case kSqueezeMustard:
        return squeeze("jiemo", "qx_csb/CF_tudoushala_jiemo_animate.csb", kAskForDressing);
    case kAskForDressing:
        return awaitSauce("shalajiang", "QX/CF/tudoushalan/jiaoban/shalan_2.png", kSqueezeDressing);
    case kSqueezeDressing:
        return squeeze("shalajiang", "qx_csb/CF_tudoushala_shala_animate.csb", kAskForMixer);
    case kAskForMixer:
        return await<Drag>({
            .item = "jiaobanji",
            .target = kBowl,
            .spend = Drag::Spend::kItemAndShadow,
            .next = [this] { openPanel<TuDouShaLaJiaoBanView>(kTableClears); },
        });
    case kTableClears:
        return clearTable();
    case kServe:
        return awaitServing();
    case kDishCentres:
        slideOut(node(kBowl), kOffLeft, 1);
        return node(kDish).run(moveToX(kDishEndX, 1) >> then(kEnd));
    case kEnd:
        return endRecipe();
    }
}

// The same name has to go to awaitFood() and addFood(), since both build the worktop path from it:
// "huanggua" gives "cailiao/huanggua".
void TuDouShaLa3View::awaitFood(const std::string& food, GAME_STEP next) {
    await<Drag>({.item = "cailiao/" + food,
                 .target = kBowl,
                 .spend = Drag::Spend::kNothing,
                 .empties = "*",
                 .next = next});
}

void TuDouShaLa3View::addFood(const std::string& food, GAME_STEP next) {
    playAddition("cailiao/" + food, kBowl, tippedIn(kFallSeconds), next);
}

void TuDouShaLa3View::awaitSauce(const std::string& sauce, const std::string& heldPicture, GAME_STEP next) {
    await<Drag>(
        {.item = "cailiao/" + sauce, .target = kBowl, .carry = {.picture = heldPicture}, .next = next});
}

void TuDouShaLa3View::squeeze(const std::string& sauce, const std::string& clip, GAME_STEP next) {
    playAddition("cailiao/" + sauce, kBowl,
                 {.file = clip, .sound = "QX/CF/tudoushalan/jijiang.mp3", .seconds = 1.1f}, next);
}

void TuDouShaLa3View::awaitEgg() {
    const auto takeEgg = [this] {
        hideNodes({"cailiao/jidan/#0"});
        openPanel<TuDouShaLaJiDanView>(kAskForCucumber);
    };
    await<Tap>({.node = "cailiao/jidan", .handGoesOnPress = true, .next = takeEgg});
}

void TuDouShaLa3View::clearTable() {
    // Hiding comes first because it takes in everything in the bowl but "wan", the mixed salad
    // included; the other way round the salad would vanish too.
    hideNodes({"shalawan/!wan"});
    showNodes({"shalawan/shala"});
    for (const char* item : {"shalajiang", "jiemo", "tudou", "jidan"})
        slideOut(node("cailiao").child(item), kOffLeft, 1);
    for (const char* item : {"huanggua", "huluobo"}) slideOut(node("cailiao").child(item), kOffRight, 1);
    // The bowl holds still for the second in which the ingredients leave, then takes another to
    // move aside.
    node(kBowl).run(wait(1) >> moveTo(kBowlAside, 1));
    slideIn(node(kDish), kOffRight, 1, then(kServe), 1);
}

void TuDouShaLa3View::awaitServing() {
    // Captures only `this`, so the copy inside canTake reads the live count. At 3 of 3 it refuses
    // another trip, which keeps takeSpoonful() from indexing past the last row.
    const auto allServed = [this] { return servingCount_ == std::ssize(kSpoonfuls); };
    await<Scoop>({
        .tool = "shaozi",
        .carry = {.picture = "QX/CF/tudoushalan/mushao_2.png", .tip = {-0.6f, -0.05f}},
        .carriedLoad = {{.picture = "QX/CF/tudoushalan/mushao_1.png", .at = {128.2f, 135.7f}}},
        .from = kBowl,
        .canTake = [allServed] { return !allServed(); },
        .take = [this](Node&) { return takeSpoonful(); },
        .to = kDish,
        .put = [this] { return serveSpoonful(); },
        .isDone = allServed,
        .next = kDishCentres,
    });
}

Clip TuDouShaLa3View::takeSpoonful() {
    // The count is only read here and goes up in serveSpoonful(), so both halves of a trip use one
    // row. On the first trip row 0 leaves the bowl at 0.78 and the dish at 0.4.
    const Spoonful& spoonful = kSpoonfuls[servingCount_];
    node("shalawan/shala").setScale(spoonful.inBowl);
    return {
        .file = clipFile("lao"), .timeline = spoonful.timeline, .inPlaceOf = kBowl, .seconds = kSpoonSeconds};
}

Clip TuDouShaLa3View::serveSpoonful() {
    // Takes the row before counting it: the third trip uses row 2, then leaves the count at 3,
    // which ends the serving.
    const Spoonful& spoonful = kSpoonfuls[servingCount_++];
    for (Node* helping : nodes("chengpin/*")) helping->setScale(spoonful.onDish);
    return {
        .file = clipFile("fang"),
        .timeline = spoonful.timeline,
        .inPlaceOf = kDish,
        .reveals = "chengpin/*",
        .seconds = kSpoonSeconds,
    };
}

}  // namespace tansyfold
