/*
 * Asks for a payment and carries it out. onRun loads the panel, then the caller passes price,
 * target and callback to addJiaGe, and the confirm button leads to confirm. Until the tutorial is
 * finished, onTouchBegan lets only the confirm button through, and only at the seed lesson.
 */
#include "game/progress/purchase/GouMaiView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void GouMaiView::onRun() {
    loadOffer("qx_csb/ui_goumai.csb", "Price：");
    run(wait(0.5f) >> call([this] { addXinShou(); }));
}

void GouMaiView::loadOffer(const std::string& file, const std::string& english) {
    loadPanel(file);
    Label& question = ui<Label>("info");
    question.setText(LanguageManager::getInstance().pick(question.text(), english));
    showInEnglish(ui("queding"), "ying/shi.png");
    addCloseButton();
    addTapButton(ui("queding"), [this] { confirm(); });
}

// The panel must be loaded already, because the price goes straight into its label.
void GouMaiView::addJiaGe(int price, Node* target, Callback onPaid) {
    price_ = price;
    target_ = target;
    onPaid_ = std::move(onPaid);
    ui<Label>("jiage").setNumber(price);
}

void GouMaiView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    // The hint appears only in the lesson about buying a seed; other purchases show none.
    if (tutorial.isAt(Lesson::kConfirmSeed)) tutorial.addStep(&ui("queding"));
}

bool GouMaiView::onTouchBegan(const Touch& touch) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isFinished()) return SUIView::onTouchBegan(touch);

    // With no click node set, a touch during the tutorial presses nothing, not even the close
    // button, yet it is still claimed below.
    setClickNode(nullptr);
    if (tutorial.isAt(Lesson::kConfirmSeed) && getIsClickNode(ui("queding"), touch.location)) {
        tutorial.removeQuan();
        // The steps on the farm cannot be replayed once the seed is in, so a restart resumes after them.
        tutorial.setXinShouIndex(Lesson::kTapTasks);
        tutorial.setXinShouIndex(Lesson::kTapHarvest);
        setClickNode(&ui("queding"));
    }
    return true;
}

void GouMaiView::confirm() {
    JinBiManager& coins = JinBiManager::getInstance();
    // A balance equal to the price is enough: 50 coins pay a price of 50.
    if (coins.getJinBi() >= price_) {
        coins.xiaoFeiJinBi(price_, target_ ? target_.get() : &ui("queding"));
        // The coins are taken before the callback runs, so whatever was bought is already paid
        // for.
        if (onPaid_) onPaid_();
    } else if (BaseView* opener = parentAs<BaseView>()) {
        // The notice is opened on the parent, because this panel closes right afterwards and would
        // take a child with it.
        opener->open<GouMaiBuGouView>();
    }
    close();
}

}  // namespace tansyfold
