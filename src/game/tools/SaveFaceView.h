#pragma once

#include "game/tools/Wardrobe.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

class Picture;

/// A made-up face as it stood on the screen.
struct CapturedFace {
    /// As large as the window, and empty but for the face.
    std::shared_ptr<Picture> picture;
    /// The face's position, in fractions of the window, and its size in points.
    Vec2 anchor;
    Size size;
};

/// Draws the dress-up figure below its UI node from the choices in `DataManager`, keeps garments from
/// clashing, and carries a made-up face from one figure to another. A part whose node is missing, or is no
/// picture, is passed over, and its effect is not played.
class SaveFaceView : public BaseView {
public:
    /// Draws one part as it is chosen now, then takes off and puts on what that calls for.
    void addZhuangBan(ZhuangBan slot, bool withEffect);
    /// The make-up figure's eyes and hair.
    void addHuaZhuangYanJing(bool withEffect) { addZhuangBan(ZhuangBan::kYanJing, withEffect); }
    void addHuaZhuangTouFa(bool withEffect) { drawPart(makeUpHair(), withEffect); }

    /// Captures "face", and pastes the last capture over "nv"/"face".
    void onSaveFace();
    void addSaveFace();

private:
    Node* part(std::string_view path) const { return getUINode() ? getUINode()->find(path) : nullptr; }
    void drawPart(const OutfitPart& outfitPart, bool withEffect);
    void tuckUnderCoat();
    void settleClashes(const OutfitPart& worn);
};

}  // namespace tansyfold
