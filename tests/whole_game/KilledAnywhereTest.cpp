#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/SqliteStore.h"
#include "support/TempFolder.h"
#include "whole_game/Seeds.h"
#include "whole_game/Toddler.h"

namespace tansyfold {
namespace {

constexpr int kPacksToFillTheShelves = 8;

/// One run of the game, from its launch to its violent end.
struct Life {
    std::uint64_t seed;
    SavedValues before;
    int wholeFrames = 0;
    SavedValues after;
};

/// Plays for ever, the same for the same seed and save. Each of the shop's packs changes many values at once.
[[noreturn]] void playBusily(Child& child, std::uint64_t seed) {
    constexpr CURRENTSCENE kPlaces[] = {CURRENTSCENE::kRestaurant, CURRENTSCENE::kFarm, CURRENTSCENE::kRanch};
    child.enter(kPlaces[seed % std::size(kPlaces)]);
    Toddler toddler(child, seed);
    for (;;) {
        child.tap("chognzhi");
        child.wait(0.5);
        for (int pack = 0; pack < kPacksToFillTheShelves && child.find("qian1"); ++pack)
            child.tap(pack % 2 ? "qian1" : "qian2");
        child.settle();
        toddler.play(60);
        child.settle();
    }
}

/// Leaves room for the packs in the save of a game past its tutorial, and gives that save.
SavedValues emptyTheShelves(const std::string& file) {
    SqliteStore store(file);
    for (const auto& [key, value] : afterTutorial().saved) store.setInt(key, value);
    for (int id = 1; id <= idOf(Ingredient::kGrape); ++id)
        store.setInt("cailiao" + std::to_string(id) + "_num", 0);
    store.commit();
    return store.values();
}

/// Lets a process of its own play on the file, and kills it. Gives the number of frames it had finished.
int playAndKill(const std::string& file, std::uint64_t seed) {
    struct Progress {
        std::atomic<int> frames = 0;
        std::atomic<int> saves = 0;
    };
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Progress& progress = *new (shared) Progress;

    const pid_t game = fork();
    if (game == 0) {
        [&]() noexcept {
            Child child{Outset{.seed = seed, .saveFile = file}};
            child.onFrame = [&, last = child.allSaved()]() mutable {
                ++progress.frames;
                if (std::exchange(last, child.allSaved()) != last) ++progress.saves;
            };
            playBusily(child, seed);
        }();
    }

    // The shop's packs are saved in frames close together, so a kill soon after a save often meets the next.
    Random random(seed);
    int status = 0;
    for (const int saves = 1 + random.below(seed % 3 ? kPacksToFillTheShelves - 2 : 30);
         progress.saves < saves; std::this_thread::yield()) {
        if (waitpid(game, &status, WNOHANG) != 0) throw PlayError("the game ended by itself");
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.below(600)));
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    const int frames = progress.frames;
    munmap(shared, sizeof(Progress));
    return frames;
}

/// The saves at the end of the last whole frame and of the one that was cut short, by playing it all again.
std::vector<SavedValues> lastSavesOf(const Life& life) {
    struct Enough {};
    std::vector<SavedValues> saves;
    Child child{Outset{.saved = life.before, .seed = life.seed}};
    child.onFrame = [&, frames = 0]() mutable {
        if (++frames >= life.wholeFrames) saves.push_back(child.allSaved());
        if (frames > life.wholeFrames) throw Enough{};
    };
    try {
        playBusily(child, life.seed);
    } catch (const Enough&) {
        return saves;
    }
}

constexpr int kKills = 200;
constexpr int kShares = 4;
using KilledAnywhere = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(, KilledAnywhere, testing::Range(0, kShares));

TEST_P(KilledAnywhere, TheSaveOpensAndIsThatOfTheLastFrame) {
    const TempFolder folder;
    const std::string file = folder.path() / "save.db";

    // All the forking comes first: playing starts threads, which a fork would leave behind.
    std::vector<Life> lives;
    for (const std::uint64_t seed : seeds(kKills)) {
        if (static_cast<int>(seed % kShares) != GetParam()) continue;
        const SavedValues before = emptyTheShelves(file);
        const int frames = playAndKill(file, seed);
        SqliteStore store(file);
        ASSERT_FALSE(store.takeTrouble()) << "seed " << seed;
        lives.push_back({seed, before, frames, store.values()});
    }

    int whileSaving = 0;
    for (const Life& life : lives) {
        const std::vector<SavedValues> saves = lastSavesOf(life);
        EXPECT_TRUE(std::ranges::count(saves, life.after) > 0) << "seed " << life.seed;
        whileSaving += saves.front() != saves.back();
    }
    RecordProperty("killsInAFrameThatSaves", whileSaving);
}

}  // namespace
}  // namespace tansyfold
