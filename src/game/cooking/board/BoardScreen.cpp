/*
 * Arms the drags that take food to the board and from there to a plate. The board's name is stored
 * by loadBoard, which therefore has to run before awaitOnBoard or awaitPanel.
 */
#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

void BoardScreen::loadBoard(const std::string& file, std::string board) {
    board_ = std::move(board);
    loadScreen(file);
    hideNodes({"pan/*"});
}

void BoardScreen::awaitOnBoard(std::string item, std::string lands, Next next) {
    await<Drag>({.item = std::move(item),
                 .target = board_,
                 .lands = std::move(lands),
                 .pass = Pass::kOnLift,
                 .next = std::move(next)});
}

void BoardScreen::awaitPlating(Drag::Options drag) {
    if (drag.hintTo.empty()) drag.hintTo = drag.lands;
    drag.clicks = true;
    drag.pass = Pass::kOnLift;
    await<Drag>(std::move(drag));
}

void BoardScreen::awaitOnionPlating(float scale, Next next) {
    // The drag below uses this node both as its grip and as the start of its hint, so it is shown
    // first.
    showNodes({"qie/yangcong/#0"});
    awaitPlating(
        {.item = "qie/yangcong",
         .grip = "#0",
         .target = "panzi3",
         .carry = {.picture = "QX/CF/galiji/qieyangcong/yangcong.png", .scale = scale, .tip = {0, 0}},
         .hintFrom = "qie/yangcong/#0",
         .lands = "pan/yangcong",
         .next = std::move(next)});
}

}  // namespace tansyfold
