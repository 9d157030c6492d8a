#pragma once

#include <string>

#include "game/farm/GiftBox.h"
#include "game/farm/PlotTable.h"
#include "game/progress/state/Deed.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// What the farm and the ranch share: six plots with their signs, progress headers and care bubbles, the
/// upgrade mode, the harvest and the gift box.
///
/// Each group of the scene file has one child for each plot, in the order of their ids and tagged with them.
class NongMuChangJinDuView : public BaseView {
public:
    /// What finished care takes off the growing time.
    static constexpr int kCareSeconds = 10;

    /// Switches the upgrade mode, in which the upgrade signs are all there is to see and to touch.
    void addShengJi();
    /// The reward for finished care: a chime and coins.
    void addDiaoJin(int id);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// The figures and names in which the two scenes differ.
    struct Homestead {
        PlotTable& plots;
        const char* backgroundFile;
        const char* sceneFile;
        const char* grounds;    ///< The group of what is tapped to fill a plot.
        const char* occupants;  ///< The group of the crops or the animals.
        float careRollSeconds;
        int speedUpPrice;
        Deed improvement;
    };

    /// Why the plots are being refreshed.
    enum class Refresh { kRoutine, kNewcomer };

    explicit NongMuChangJinDuView(const Homestead& homestead) : home_(homestead) {}

    void onRun() override;
    /// Brings the headers and the occupants up to the wall clock.
    void refresh(Refresh why);
    /// With an even chance, or `surely`, one of the plots that still grow asks for care.
    void addShiJian(bool surely = false);
    /// Plays a one-second animation with a looping sound over the plot, then `onDone` and the reward.
    void addChore(int id, const std::string& sceneFile, const std::string& loopSound, Callback onDone);
    /// Opens a shop or a care game above the gift box.
    void openOnTop(std::unique_ptr<Node> panel) { addSUINode(std::move(panel), 2); }
    /// The plot's child of one of the scene file's groups.
    template <class T = Node>
    T& partOf(std::string_view group, int id) const {
        return ui(group).childAt<T>(id - 1);
    }

private:
    virtual void dressGround(Sprite& ground, const Plot& plot) = 0;
    virtual int growthTimeOf(const Plot& plot) const { return plot.growthTime(); }
    /// Shows the crop or the animal, or the lack of one, in its child of the occupants' group.
    virtual void showOccupant(Node& place, const Plot& plot, Refresh why) = 0;
    virtual Ingredient yieldOf(const Plot& plot) const = 0;
    /// Lets a copy of the harvested crop or animal fly off.
    virtual void flyOff(Node& place) = 0;
    virtual void openShop(Node& ground) = 0;
    virtual void askForCare(Node& bubble) = 0;
    /// `care` is the name of the icon that the tapped bubble showed.
    virtual void startCare(std::string_view care, int id) = 0;
    /// Whether this scene's short guide is showing, and its end at a touch or on leaving.
    virtual bool isGuiding() const = 0;
    virtual void endGuide() = 0;
    /// Called when the main tutorial may have something new to point at.
    virtual void addXinShou() {}

    void onExit() override;

    void addXinXi();
    void addJinDu(int id, int percent, int secondsLeft);
    void addLiWuHe();
    void addLuWuHePao();
    Node* findTarget(Vec2 point) const;

    void offerUpgrade(Node& sign);
    void offerUnlock(int id);
    /// Tells the player which chef level a plot needs.
    static void addDengJiBuZu(int level);
    /// Lets a copy of a paid unlock sign fly off.
    void addJieSuoFei(const Sprite& sign);
    void offerSpeedUp(int id);
    void answerBubble(Node& bubble);
    void pressHarvest(Node& button);
    void addJiaSu(int id);
    /// The harvest: it empties the plot, stocks what that gives, and shows it on a rising badge.
    void addShuo(int id);
    void addShouHuo(Ingredient yield, const Node& from);
    void addShuoHuoFei(Ingredient kind, int amount, const Node& from);
    /// Makes a callback safe to hand to a panel that could outlive this view.
    Callback whileHere(Callback callback);

    Homestead home_;
    Handle<GiftBox> giftBox_;
};

/// Makes the child at `index` the only visible one.
void showOnly(Node& group, int index);

}  // namespace tansyfold
