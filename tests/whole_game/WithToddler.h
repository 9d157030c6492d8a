#pragma once

#include "whole_game/Toddler.h"

namespace tansyfold {

/// Tests in which a toddler gets hold of a child's game.
class WithToddler : public testing::Test {
protected:
    /// Runs `play` for each seed (see `seeds`), at a window shape that goes with the seed. It must `launch`.
    /// Afterwards the game must fall quiet, its tutorial end and a customer be served.
    void forEachSeed(int usual, const std::function<void(Outset)>& play);

    template <class... Args>
    Child& launch(Args&&... args) {
        child_.emplace(std::forward<Args>(args)...);
        toddler_.emplace(*child_, seed_);
        rememberFirstValues();
        return *child_;
    }

    /// The toddler plays, and the save must be sound afterwards.
    void takeATurn(int events);
    /// The child plays until `done`. The toddler snatches the game in the first frame of each new
    /// `situation`, and now and then in the middle of a gesture.
    void takeTurnsUntil(const std::function<bool()>& done, const std::function<std::string()>& situation,
                        const std::function<void()>& afterTurn = {});
    void quitNowAndThen();

private:
    void rememberFirstValues();
    void expectSoundSave();
    void expectPlayable();

    std::uint64_t seed_ = 0;
    Random random_{0};
    /// As they were at the launch, when some were not in the save yet.
    SavedValues firstValues_;
    std::optional<Child> child_;
    std::optional<Toddler> toddler_;
};

}  // namespace tansyfold
