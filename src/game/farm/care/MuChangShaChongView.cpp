/*
 * Reuses the spray game and adds the animal's body once the base has loaded the scene.
 */
#include "game/farm/care/MuChangShaChongView.h"

namespace tansyfold {

void MuChangShaChongView::onRun() {
    SprayGameView::onRun();
    addShenTi();
}

void MuChangShaChongView::addShenTi() {
    // Going through produceOf() turns an unknown animal into the chicken.
    const std::string body = std::to_string(idOf(produceOf(animal_).id));
    ui("kuang").childAt<Sprite>(0).setPicture("QX/MC/dongwuchuchong/dongwushenti_" + body + ".png");
}

}  // namespace tansyfold
