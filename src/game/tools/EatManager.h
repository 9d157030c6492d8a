#pragma once

#include "engine/Singleton.h"
#include "game/tools/EditablePicture.h"

namespace tansyfold {

/// Lets a picture be eaten: each touch bites a hole of a random shape out of it.
class EatManager : public Singleton<EatManager> {
public:
    /// One bite, about twice `size` across, out of the picture `file`, which the sprite then shows.
    void onEat(Sprite& sprite, const std::string& file, const Touch& touch, int size);
    /// Bites one pixel out of the picture last eaten from, and leaves the sprite alone.
    void onChangeRGB(int x, int y);
    /// Makes every picture whole again, and leaves the sprites alone.
    void clearEatImage() { icons_.reloadAll(); }

    EditablePicture& getEatImageIcon(const std::string& file) { return icons_.get(file); }

private:
    PictureShelf icons_;
    EditablePicture* eatImage_ = nullptr;
};

}  // namespace tansyfold
