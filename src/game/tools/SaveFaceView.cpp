/*
 * Turns the stored outfit choices into pictures on the figure's nodes, and settles clashes by
 * writing new choices back to `DataManager` and redrawing those slots. Drawing reads the choice
 * from there, so it has to be stored before a part is drawn. Separately, a made-up face is
 * rendered into a window-sized canvas, kept in `DataManager`, and later pasted at a fitting scale
 * onto the dressed figure.
 */
#include "game/tools/SaveFaceView.h"

#include "engine/nodes/Sprite.h"
#include "engine/widgets/RenderTarget.h"
#include "game/progress/state/DataManager.h"
#include "game/shell/ScreenManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

/// The one coat that leaves the sleeves and hems below it showing.
constexpr int kOpenCoat = 2;

int chosen(ZhuangBan slot) {
    return DataManager::getInstance().getZhuangBan(slot);
}

}  // namespace

void SaveFaceView::addZhuangBan(ZhuangBan slot, bool withEffect) {
    const OutfitPart* outfitPart = findOutfitPart(slot);
    if (!outfitPart) return;
    const bool isCoat = slot == ZhuangBan::kWaiTao;
    if (isCoat) tuckUnderCoat();
    drawPart(*outfitPart, withEffect);
    // A coat clashes with nothing itself, but sees to it that a skirt or trousers have a top.
    settleClashes(isCoat ? *findOutfitPart(ZhuangBan::kXiaYi) : *outfitPart);
}

void SaveFaceView::drawPart(const OutfitPart& outfitPart, bool withEffect) {
    const int choice = chosen(outfitPart.slot);
    for (const OutfitLayer& layer : outfitPart.layers) {
        auto* sprite = dynamic_cast<Sprite*>(part(layer.node));
        if (!sprite) continue;
        const bool shown = layer.isShownFor(choice);
        // Choice 3 of `kXiaYi` gives "pelk_1/zhuangban/pelk_xiayi3.png". A layer that is not shown
        // keeps its previous picture.
        if (shown) sprite->setPicture(layer.prefix + std::to_string(choice) + outfitPart.ending);
        if (layer.shown != OutfitLayer::Shown::kAlways) sprite->setVisible(shown);
    }
    // A part that is not a picture was passed over above, and nothing is seen to change on it.
    const auto* main = dynamic_cast<const Sprite*>(part(outfitPart.layers.front().node));
    if (withEffect && main) ParManager::addHuanZhuangParticle(*main, outfitPart.bigEffect);
}

// Works through opacity because `drawPart` sets the visibility of these same layers from their own
// garment's choice. The two conditions stay independent, and neither undoes the other.
void SaveFaceView::tuckUnderCoat() {
    const int coat = chosen(ZhuangBan::kWaiTao);
    for (const char* path : {"nv/shangyi_hou", "nv/shangyi_qian", "nv/lianyiqun_hou", "nv/lianyiqun_qian"}) {
        if (Node* layer = part(path)) layer->setOpacity(coat == 0 || coat == kOpenCoat ? kOpaque : 0);
    }
}

// Each change redraws its slot through `addZhuangBan`, which settles that slot's clashes in turn.
// Picking skirt 2 over dress 3 sets the dress to 0 and the top to 1; the top's own rules then find
// the dress off and the skirt on, and the recursion ends.
void SaveFaceView::settleClashes(const OutfitPart& worn) {
    if (chosen(worn.slot) < 1) return;
    const auto change = [this](ZhuangBan slot, int choice) {
        DataManager::getInstance().setZhuangBan(slot, choice);
        addZhuangBan(slot, false);
    };
    for (const ZhuangBan slot : worn.takesOff) {
        if (chosen(slot) >= 1) change(slot, 0);
    }
    for (const ZhuangBan slot : worn.putsOn) {
        if (chosen(slot) < 1) change(slot, 1);
    }
}

void SaveFaceView::onSaveFace() {
    Node* face = part("face");
    if (!face) return;
    const Size window = stage().windowSize();
    const auto canvas =
        makeNode<RenderTarget>(static_cast<int>(window.width), static_cast<int>(window.height));
    canvas->paint(*face);
    DataManager::getInstance().setSaveFace(std::make_shared<CapturedFace>(CapturedFace{
        .picture = canvas->snapshot(),
        .anchor = face->worldPosition() * Vec2{1 / window.width, 1 / window.height},
        .size = {face->size().width * ScreenManager::getScreenNodeScaleX(*face),
                 face->size().height * ScreenManager::getScreenNodeScaleY(*face)},
    }));
}

void SaveFaceView::addSaveFace() {
    const std::shared_ptr<const CapturedFace> capture = DataManager::getInstance().getSaveFace();
    Node* target = part("nv/face");
    // The captured size is a divisor below, so a zero width or height is turned away here.
    if (!capture || !target || capture->size.width == 0 || capture->size.height == 0) return;

    // Clears an earlier paste, so that faces do not pile up.
    target->removeChildren();
    Sprite& face = target->add<Sprite>(capture->picture);
    face.setAnchor(capture->anchor);
    face.setPosition(target->size().centre());
    // The whole canvas is scaled, but by the face's size: a face captured 400 wide for a target
    // 200 wide gives 0.5.
    face.setScale({target->size().width / capture->size.width, target->size().height / capture->size.height});
}

}  // namespace tansyfold
