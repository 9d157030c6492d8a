/*
 * Runs a test body once per seed and referees the turns between child and toddler. A turn is a
 * burst of random events, a second's wait and a comparison of the running values with the save.
 * Problems found there are thrown as PlayError, which `forEachSeed` turns into a failure of that
 * seed before going on to the next. The values noted at launch serve as the fallback for keys not
 * saved yet.
 */
#include "whole_game/WithToddler.h"

#include <fmt/format.h>

#include "game/farm/Plot.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/state/SavedState.h"
#include "whole_game/Seeds.h"

namespace tansyfold {
namespace {

constexpr Size kWindows[] = {kSquatWindow, kPlainWindow, kWideWindow};

/// What must never differ from the save. The tutorial and the guides save only some of their steps.
constexpr SavedSection kAlwaysSaved[] = {
    SavedSection::kLanguage,    SavedSection::kAchievements, SavedSection::kTasks,
    SavedSection::kDecorations, SavedSection::kDishes,       SavedSection::kChefLevel,
    SavedSection::kPiggyBank,   SavedSection::kIngredients,  SavedSection::kFarm,
    SavedSection::kRanch,       SavedSection::kCoins,        SavedSection::kDay,
};

}  // namespace

void WithToddler::forEachSeed(int usual, const std::function<void(Outset)>& play) {
    int events = 0;
    for (const std::uint64_t seed : seeds(usual)) {
        SCOPED_TRACE(fmt::format("TANSYFOLD_SEED={}", seed));
        seed_ = seed;
        // The toddler draws from `seed` itself, so the inverted seed gives turn lengths and
        // snatches a sequence of their own.
        random_ = Random(~seed);
        try {
            play({.window = kWindows[seed % std::size(kWindows)], .seed = seed});
            expectPlayable();
        } catch (const PlayError& error) {
            ADD_FAILURE() << error.what();
        }
        events += toddler_->events();
    }
    RecordProperty("events", events);
}

void WithToddler::takeATurn(int events) {
    toddler_->play(events);
    // The child gets the game back once what the toddler set off has played out.
    child_->wait(1);
    expectSoundSave();
}

void WithToddler::takeTurnsUntil(const std::function<bool()>& done,
                                 const std::function<std::string()>& situation,
                                 const std::function<void()>& afterTurn) {
    struct Snatched {};
    constexpr int kMostTurnsInASituation = 3;
    std::map<std::string, int> turns;
    for (bool snatched = true; snatched;) {
        child_->onFrame = [&] {
            int& taken = turns[situation()];
            // The first frame of a new situation always snatches. After that each frame has a 1 in
            // 100 chance, until three turns are taken; then the child is left alone there, or it
            // might never get past it.
            if (taken >= kMostTurnsInASituation || (taken > 0 && random_.below(100) > 0)) return;
            ++taken;
            throw Snatched{};
        };
        try {
            child_->playOnUntil(done);
            snatched = false;
        } catch (const Snatched&) {
            // In the middle of whatever the child was doing.
        }
        // The hook refers to locals of this loop and throws Snatched, which is caught only around
        // `playOnUntil`, so it must be off before the toddler's turn.
        child_->onFrame = nullptr;
        if (snatched) takeATurn(1 + random_.below(80));
        if (snatched && afterTurn) afterTurn();
    }
}

void WithToddler::quitNowAndThen() {
    if (random_.below(50) == 0) child_->relaunch();
}

void WithToddler::rememberFirstValues() {
    for (const SavedSection section : kAlwaysSaved) {
        for (const SavedValue& each : savedValues(section)) firstValues_[each.key] = each.get();
    }
}

void WithToddler::expectSoundSave() {
    for (const SavedSection section : kAlwaysSaved) {
        for (const SavedValue& each : savedValues(section)) {
            const int value = each.get();
            // Other keys get their own value as the limit, so only a negative one fails. Plain
            // `dengji` is among them, as it lacks the underscore.
            const int most = each.key.starts_with("cailiao") ? CaiLiaoManager::kMostInStock
                             : each.key.ends_with("_dengji") ? Plot::kTopLevel
                                                             : value;
            if (value < 0 || value > most) throw PlayError(fmt::format("{} is {}", each.key, value));

            // A key missing from the save passes while its value is the one seen at launch; once
            // that changes, it must have been written.
            if (value != child_->saved(each.key, firstValues_[each.key]))
                throw PlayError(each.key + " has changed, but is not saved");
        }
    }
}

void WithToddler::expectPlayable() {
    child_->settle();
    // The message, with its `front()`, is evaluated only on failure, when a loop is still there.
    // The checks below run even then.
    EXPECT_TRUE(child_->waitUntil([this] { return child_->loops().empty(); }))
        << child_->loops().front() << " is left sounding";
    child_->finishTutorial();
    child_->serveOneMore();
}

}  // namespace tansyfold
