#pragma once

#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

/// Potato salad, first screen: two potatoes and a cucumber are sliced, and a carrot is diced.
class TuDouShaLa1View : public BoardScreen {
public:
    enum : GAME_STEP {
        kPeelFirst = 31,
        kPeelSecond = 32,
        kSlicePotatoes = 33,
        kPlatePotatoes = 34,
        kFetchCucumber = 35,
        kSliceCucumber = 36,
        kPlateCucumber = 37,
        kPeelCarrot = 38,
        kTopCarrot = 39,
        kTopLeaves = 40,
        kTurnCarrot = 41,
        kCarrotTurns = 42,
        kCutStrips = 43,
        kTurnStrips = 44,
        kStripsTurn = 45,
        kCutCubes = 46,
        kEnd = 47,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitPotato(GAME_STEP next);
    /// Put the next peeled potato, and the peeled carrot, on the board.
    void addTuDou();
    void addHuLuoBo();

    /// `vegetable` is "tudou" or "huanggua", the name of its group on the board and of its heap on the plate.
    void awaitSlicing(const std::string& vegetable, GAME_STEP next);
    void takeOffSlice(const std::string& vegetable);
    void awaitHeap(const std::string& vegetable, const std::string& plate, int hintedSlice, GAME_STEP next);

    void awaitTurn(GAME_STEP next);
    /// One view of the carrot fades into another.
    void turnCarrot(std::string_view from, std::string_view to, GAME_STEP next);
    /// Slides the pieces with a finished line's tag to the left: by `reach`, less the higher the tag.
    void partPieces(std::string_view pieces, int tag, float reach);
};

}  // namespace tansyfold
