#pragma once

#include "game/progress/food/Food.h"

namespace tansyfold {

class Cook;

/// How a dish is cooked, one step at a time.
struct Card {
    Dish dish;
    /// Its folder in the gallery.
    const char* subject;
    /// Does the one gesture that the topmost view's step asks for, however much of it is done already. At a
    /// step that asks for nothing it does nothing.
    void (*play)(Cook& cook);
};

/// Throws `PlayError` for a dish without a card.
const Card& cardOf(Dish dish);

/// The card of the panels that several recipes share. False when none of them is on top.
bool playPeelingStep(Cook& cook);

void playButterPotatoStep(Cook& cook);
void playPotatoSaladStep(Cook& cook);
void playCurryChickenStep(Cook& cook);
void playFriedShrimpStep(Cook& cook);
void playFruitJuiceStep(Cook& cook);
void playSalmonStep(Cook& cook);
void playSteakStep(Cook& cook);
void playHamburgerStep(Cook& cook);

}  // namespace tansyfold
