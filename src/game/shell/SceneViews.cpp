/*
 * Maps each scene to the class of its view, the single place where the shell names the concrete
 * views. ScreenManager calls it at the end of a switch and hands the result to the main layer,
 * which takes ownership.
 */
#include "game/shell/SceneViews.h"

#include "game/farm/MuChangView.h"
#include "game/farm/NongChangView.h"
#include "game/recipes/butter_potato/HuangYouTuDouView.h"
#include "game/recipes/curry_chicken/GaLiJiRouView.h"
#include "game/recipes/fried_shrimp/ZhaXiaView.h"
#include "game/recipes/fruit_juice/GuoZhiView.h"
#include "game/recipes/hamburger/HanBaoView.h"
#include "game/recipes/potato_salad/TuDouShaLaView.h"
#include "game/recipes/salmon/JianSanWenYuView.h"
#include "game/recipes/steak/NiuPaiView.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/restaurant/warehouse/CangKuView.h"
#include "game/shell/LogoView.h"
#include "game/shell/home/HomeView.h"

namespace tansyfold {

// Every call builds a new view and nothing is kept here, so a scene that is entered again starts
// with a fresh view. State that has to outlive a visit must be stored outside the view.
std::unique_ptr<Node> makeSceneView(CURRENTSCENE scene) {
    switch (scene) {
    case CURRENTSCENE::kLogo:
        return makeNode<LogoView>();
    case CURRENTSCENE::kHome:
        return makeNode<HomeView>();
    case CURRENTSCENE::kRestaurant:
        return makeNode<CanTingView>();
    case CURRENTSCENE::kWarehouse:
        return makeNode<CangKuView>();
    case CURRENTSCENE::kRanch:
        return makeNode<MuChangView>();
    case CURRENTSCENE::kFarm:
        return makeNode<NongChangView>();
    case CURRENTSCENE::kButterPotato:
        return makeNode<HuangYouTuDouView>();
    case CURRENTSCENE::kPotatoSalad:
        return makeNode<TuDouShaLaView>();
    case CURRENTSCENE::kCurryChicken:
        return makeNode<GaLiJiRouView>();
    case CURRENTSCENE::kFriedShrimp:
        return makeNode<ZhaXiaView>();
    case CURRENTSCENE::kSalmon:
        return makeNode<JianSanWenYuView>();
    case CURRENTSCENE::kHamburger:
        return makeNode<HanBaoView>();
    case CURRENTSCENE::kSteak:
        return makeNode<NiuPaiView>();
    case CURRENTSCENE::kFruitJuice:
        return makeNode<GuoZhiView>();
    // Reached by kNone and kEmpty, for which addUINode then adds nothing. A new scene needs its
    // own case above; without one it also ends here and shows an empty main layer.
    default:
        return nullptr;
    }
}

}  // namespace tansyfold
