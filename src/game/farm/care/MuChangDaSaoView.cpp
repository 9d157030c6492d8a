/*
 * Sets up the broom for the shared tool game and lets swept dirt slide away while it fades.
 */
#include "game/farm/care/MuChangDaSaoView.h"

#include "engine/actions/Actions.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

MuChangDaSaoView::MuChangDaSaoView(CareReward reward)
    : ToolGameView(std::move(reward), "qx_csb/MC_dasao.csb",
                   {.name = "saozhu",
                    .tip = {-0.21f, -0.31f},
                    .particle = "QX/MC/particle_hc.plist",
                    .particleAt = {57.6f, 54}},
                   "kuang") {}

void MuChangDaSaoView::clear(Sprite& dirt) {
    sound().playEffect("QX/MC/dasao.mp3");
    // Being just below opaque takes the dirt out of the count at once, so it is not swept again
    // during the fade.
    dirt.setOpacity(kOpaque - 1);
    dirt.run(together(moveBy({0, -100}, 0.5f), fadeOut(0.5f)));
}

}  // namespace tansyfold
