/*
 * Gives the shared tool game its sprayer and defines how a hit pest vanishes.
 */
#include "game/farm/care/SprayGameView.h"

#include "game/farm/Ghost.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr const char* kHiss = "QX/MC/penyao.mp3";

}  // namespace

SprayGameView::SprayGameView(CareReward reward, const char* sceneFile, const char* pests)
    : ToolGameView(std::move(reward), sceneFile,
                   {.name = "shachongji",
                    .tip = {-0.5f, 0.5f},
                    .particle = "QX/MC/particle_cchong.plist",
                    .particleAt = {13.5f, 297.5f},
                    .particleTurn = 45,
                    .loopSound = kHiss},
                   pests) {}

void SprayGameView::clear(Sprite& pest) {
    // A pest may be drawn in several pieces, which share its tag.
    for (Node* piece : pest.parent()->children()) {
        // Hiding all the pieces, the hit one included, means the drag loop that called this finds
        // none of them opaque and clears the pest once.
        if (piece->tag() == pest.tag()) piece->setOpacity(0);
    }
    // This single hiss comes on top of the one that loops during the drag.
    sound().playEffect(kHiss);
    addGhost(ui(), pest, pest.worldPosition(), -100, 0.5f);
}

}  // namespace tansyfold
