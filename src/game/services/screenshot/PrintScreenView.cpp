/*
 * Shows the picture just taken on a panel stretched to the window, with buttons to close it or
 * save it. onRun loads the layout before addPicture and addButtons, which look up their nodes in
 * it. The buttons leave writing and handing over to PrintScreenManager, which keeps the picture.
 * While the view is there, the banner and the effect layer are hidden.
 */
#include "game/services/screenshot/PrintScreenView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/services/SDKManager.h"
#include "game/services/screenshot/PrintScreenManager.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {
namespace {

/// The panel is laid out upright and stretched to the window.
constexpr Size kUpright{680, 1024};

}  // namespace

void PrintScreenView::onRun() {
    EffectManager::addPrintScreen();
    sound().playEffect("printscreen/xiangji.mp3");

    Sprite& backdrop = add<Sprite>("printscreen/printscreen_alpha_bg.png");
    backdrop.setPosition(stage().windowSize().centre());
    backdrop.setScale(ScreenManager::getScreenBigScale(kUpright));
    loadUI("printscreen/printscreen.csb", {.scale = SCALETYPE::kStretch, .design = kUpright});
    addPicture();
    addButtons();
}

void PrintScreenView::addPicture() {
    Sprite& picture = ui("png").add<Sprite>(PrintScreenManager::getInstance().printScreen());
    picture.setName("print_screen");
    picture.setPosition(ui("png").size().centre());
    picture.setSize(ui("core").box().size());
}

void PrintScreenView::addButtons() {
    Node& close = ui("close");
    Node& email = ui("email");
    Node& photo = ui("photo");
    const auto [wide, high] = ui().scale();
    for (Node* button : {&close, &email, &photo}) {
        // Undoes the stretch, so that the buttons keep their proportions at the smaller of the two
        // scales. With the panel at 1.5 by 1, a button gets 1 / 1.5 = 0.67 across, and 1.5 * 0.67
        // is 1 again.
        button->setScale(wide <= high ? Vec2{1, wide / high} : Vec2{high / wide, 1});
    }
    email.setVisible(false);
    // With the email button hidden, the photo button moves halfway towards its place: 200 and 400
    // give 300.
    photo.setX((email.position().x + photo.position().x) / 2);

    addButton(close, [this] {
        // No more touches from here on, so the slide cannot be started twice.
        clearEvent(true);
        sound().playAddTool();
        run(moveTo({stage().windowSize().width, 0}, 0.5f) >> removeSelf());
    });
    addButton(email, [] {
        sound().playClickToolDouDou();
        PrintScreenManager::getInstance().sendEmailPrintScreen();
    });
    addButton(photo, [] {
        sound().playClickToolDouDou();
        PrintScreenManager::getInstance().savePrintScreen();
    });
}

void PrintScreenView::onEnter() {
    SDKManager::getInstance().hideBanner();
    EffectLayer::getInstance().setVisible(false);
    setTouchPriority(kScreenshotPriority);
}

void PrintScreenView::onExit() {
    SDKManager::getInstance().showBanner();
    EffectLayer::getInstance().setVisible(true);
}

}  // namespace tansyfold
