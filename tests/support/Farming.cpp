/*
 * Plays the farm and ranch scenes by taps and drags on their nodes. `partOf` finds a plot's node
 * in a group, and `tapAndSettle` does the tapping, with a wait after it for panels to move.
 * Planting and stocking share the purchase in `buy`. `giveCare` reads a plot's bubble, opens the
 * care game and hands over to `spray`, `sweep` or `crank`, the first two of which share the drag
 * in `clearWith`.
 */
#include "support/Farming.h"

#include "game/farm/MuChangView.h"
#include "game/farm/care/MuChangShaChongView.h"
#include "game/farm/care/ToolGameView.h"

namespace tansyfold::farming {
namespace {

constexpr double kPanelSeconds = 0.6;

// The goods lie in a sibling of `suo`, so they are reached through its parent. An item is
// recognised by its tag, which has to equal the id of the crop or animal.
void buy(Player& player, int plot, const std::string& goods, int kind) {
    openStall(player, plot);
    for (Node* item : player.node("suo").parent()->child(goods).children()) {
        if (item->tag() == kind) tapAndSettle(player, *item);
    }
    tapAndSettle(player, "queding");
}

/// Takes the tool and carries its working end, `tip` of its size from the finger, to each nuisance in turn.
void clearWith(Player& player, const char* tool, Vec2 tip, const char* nuisances, int spare) {
    const auto& game = player.waitFor<ToolGameView>();
    player.down(Rig::centreOf(game.ui(tool)));
    player.wait(kPanelSeconds);
    if (!game.isDragging()) throw PlayError("the tool could not be taken");

    // The offset from finger to tip, found with the finger at the origin. Taking it off each
    // target puts the tip there, not the finger: with a reach of (-10, 20), a nuisance at (100,
    // 100) needs the finger at (110, 80).
    const Vec2 reach = game.tipOf({}, tip);
    std::vector<Node*> left = game.ui(nuisances).children();
    // Drops the last `spare` entries from a copy of the list: of 5 nuisances with 2 spare, the
    // first 3 are visited. `spare` must not exceed the count, as the subtraction is unsigned.
    left.resize(left.size() - spare);
    for (const Node* nuisance : left) {
        if (nuisance->opacity() == Node::kOpaque) player.move(Rig::centreOf(*nuisance) - reach);
    }
    player.up();
    player.wait(kPanelSeconds);
}

}  // namespace

Node& partOf(Player& player, std::string_view group, int plot) {
    // Plots count from 1 and children from 0, so plot 3 is child 2.
    return player.waitFor<NongMuChangJinDuView>().ui(group).childAt(plot - 1);
}

void tapAndSettle(Player& player, const Node& node) {
    // The game runs on during the wait and may delete the node. The handle then tests false, which
    // ends the wait and leads to the throw below.
    const Handle<const Node> target = node;
    player.waitUntil([&] {
        const Node* box = player.find("liwuhe");
        return !box || !target || !box->worldBox().intersects(target->worldBox());
    });
    if (!target || !Rig::isShown(*target)) throw PlayError("the node to tap is not shown");
    player.tap(*target);
    player.wait(kPanelSeconds);
}

void tapAndSettle(Player& player, std::string_view path) {
    tapAndSettle(player, player.node(path));
}

void openStall(Player& player, int plot) {
    tapAndSettle(player, partOf(player, player.sees<MuChangView>() ? "di" : "tian", plot));
}

void plant(Player& player, int plot, NONGCHANG_TYPE crop) {
    buy(player, plot, "cai", idOf(crop));
}

void stock(Player& player, int pen, MUCHANG_TYPE animal) {
    buy(player, pen, "dongwu", idOf(animal));
}

void speedUp(Player& player, int plot) {
    tapAndSettle(player, partOf(player, "jindu", plot).child("jishi"));
    tapAndSettle(player, "queding");
}

void harvest(Player& player, int plot) {
    const Node& button = partOf(player, "jindu", plot).child("shouhuo");
    // If the button is still hidden when this wait ends, `tapAndSettle` throws.
    player.waitUntil([&] { return Rig::isShown(button); }, 62);
    tapAndSettle(player, button);
}

void unlock(Player& player, int plot) {
    tapAndSettle(player, partOf(player, "jiesuo", plot));
    tapAndSettle(player, "queding");
}

void upgrade(Player& player, int plot) {
    tapAndSettle(player, "shengji");
    // `shengji` is first the path of the button that enters the mode, then the group that holds
    // the plot's own button.
    tapAndSettle(player, partOf(player, "shengji", plot));
    tapAndSettle(player, "queding");
    tapAndSettle(player, "shengji_guanbi");
}

std::string careAskedBy(Player& player, int plot) {
    for (const Node* icon : partOf(player, "shijian", plot).children()) {
        if (Rig::isShown(*icon)) return icon->name();
    }
    return "";
}

void giveCare(Player& player, int plot) {
    // Read before the tap, while the bubble is still there to ask.
    const std::string care = careAskedBy(player, plot);
    tapAndSettle(player, partOf(player, "shijian", plot));
    if (care == "chong") return spray(player);
    if (care == "dasao") return sweep(player);
    if (care == "huanshui") return crank(player);
    player.wait(kPanelSeconds);
}

void spray(Player& player, int spare) {
    clearWith(player, "shachongji", {-0.5f, 0.5f}, player.sees<MuChangShaChongView>() ? "chong" : "kuang",
              spare);
}

void sweep(Player& player, int spare) {
    clearWith(player, "saozhu", {-0.21f, -0.31f}, "kuang", spare);
}

void crank(Player& player, int moves) {
    const Rect wheel = player.node("yaogan").worldBox();
    // The finger circles at a quarter of the wheel's width, halfway to its edge: 50 from the
    // centre for a width of 200. Move 0 is where it touches down.
    const auto onRim = [&](int move) { return wheel.centre() + direction(move * -20.f) * (wheel.width / 4); };
    player.down(onRim(0));
    for (int move = 1; move <= moves; ++move) player.move(onRim(move));
    player.up();
    player.wait(kPanelSeconds);
}

}  // namespace tansyfold::farming
