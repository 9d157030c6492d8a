/*
 * Dresses a figure inside a SaveFaceView and checks what the data, the pictures, the sounds and
 * the painted window say afterwards. The fixture builds the node tree that the view looks its
 * layers up in. wear() stores a choice in DataManager and then has the view redraw that slot, and
 * shows() reads back the picture a layer ended up with. The last test leaves garments alone and
 * follows a captured face on to the figure, pixel by pixel.
 */
#include "game/tools/SaveFaceView.h"

#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "engine/resources/Files.h"
#include "game/progress/state/DataManager.h"
#include "game/shell/EffectLayer.h"
#include "player/Rig.h"

namespace tansyfold {
namespace {

using enum ZhuangBan;
using Outfit = std::map<ZhuangBan, int>;

/// A figure with a node for each layer. Its pictures do not exist: only their names are looked at.
class DressUp : public testing::Test {
protected:
    // The UI node has to be set first, because the figure is hung under view.ui(). The layers are
    // children of "nv", which is the path shows() searches.
    DressUp() {
        view.setUINode(&view.add<Node>());
        Node& figure = addSprite(view.ui(), "nv");
        // There is no layer here for kErHuan, kWaiTao or kTouShi. The test of skipped parts relies
        // on that: it adds plain nodes for the first two and leaves the third out.
        for (const char* name : {"shangyi", "shangyi_hou", "shangyi_qian", "lianyiqun", "lianyiqun_hou",
                                 "xiayi", "yundongxie", "shoubao", "xiebeibao", "xiebeibao_hou", "face"}) {
            addSprite(figure, name);
        }
    }

    static Sprite& addSprite(Node& parent, const char* name) {
        Sprite& sprite = parent.add<Sprite>();
        sprite.setName(name);
        sprite.setAnchor({});
        return sprite;
    }
    // The choice is stored before the view is called, since addZhuangBan is told only the slot and
    // not the number to draw.
    void wear(ZhuangBan slot, int choice, bool withEffect = false) {
        data.setZhuangBan(slot, choice);
        view.addZhuangBan(slot, withEffect);
    }
    /// The file of a layer that can be seen, from its last underscore on.
    std::string shows(const std::string& layer) {
        // "a_shangyi7.png" gives "shangyi7.png". Without an underscore rfind returns npos, npos +
        // 1 wraps to 0, and the whole name is kept. A hidden layer gives an empty string whatever
        // its picture.
        const Sprite& sprite = view.ui<Sprite>("nv/" + layer);
        const std::string file = sprite.pictureFile();
        return Rig::isShown(sprite) ? file.substr(file.rfind('_') + 1) : "";
    }

    // Members are initialised in this order, so the rig stands before the data and the stage are
    // reached. The coordinates in the capture test count on a window of 100 by 100.
    Rig rig{{.window = {100, 100}, .expectErrors = true}};
    DataManager& data = DataManager::getInstance();
    SaveFaceView& view = stage().root().add<SaveFaceView>();
};

// Each case puts on an outfit, makes one choice and compares the slots. Choosing kShangYi 3 over
// kLianYiQun 4 clears the latter and fills kXiaYi with 1, so the figure is never half dressed.
// Setting kShangYi to 0 on purpose is respected, yet setting kWaiTao to 0 with nothing beneath
// brings kShangYi 1 back.
TEST_F(DressUp, GarmentsNeverClash) {
    struct Case {
        Outfit before;
        ZhuangBan slot;
        int choice;
        Outfit after;
    };
    const std::vector<Case> cases{
        {{{kLianYiQun, 4}}, kShangYi, 3, {{kShangYi, 3}, {kXiaYi, 1}}},
        {{{kLianYiQun, 4}}, kXiaYi, 2, {{kShangYi, 1}, {kXiaYi, 2}}},
        {{{kShangYi, 1}, {kXiaYi, 2}}, kLianYiQun, 5, {{kLianYiQun, 5}}},
        {{{kShangYi, 1}, {kXiaYi, 2}}, kShangYi, 0, {{kXiaYi, 2}}},
        {{{kLianYiQun, 4}}, kWaiTao, 1, {{kLianYiQun, 4}, {kWaiTao, 1}}},
        {{{kXiaYi, 2}}, kWaiTao, 0, {{kShangYi, 1}, {kXiaYi, 2}}},
        {{{kYunDongXie, 1}, {kXueZi, 3}, {kXieZi, 1}}, kGaoGenXie, 2, {{kGaoGenXie, 2}, {kXieZi, 1}}},
        {{{kXieBeiBao, 1}, {kDaPaiPiBao, 2}}, kShiShangShouBao, 3, {{kShiShangShouBao, 3}}},
    };
    // The case is copied because operator[] on a map may insert. That insertion also makes a slot
    // left out of an outfit count as 0.
    for (Case c : cases) {
        // kXueZi is the upper bound, so a slot numbered above it would be neither reset nor
        // compared.
        const auto forEachSlot = [](auto work) {
            for (int i = 0; i <= static_cast<int>(kXueZi); ++i) work(static_cast<ZhuangBan>(i));
        };
        // Writes the slots straight into the data, which wipes what the previous case left and
        // keeps the view out of it until the one call under test.
        forEachSlot([&](ZhuangBan slot) { data.setZhuangBan(slot, c.before[slot]); });
        wear(c.slot, c.choice);
        forEachSlot([&](ZhuangBan slot) {
            EXPECT_EQ(data.getZhuangBan(slot), c.after[slot])
                << "slot " << static_cast<int>(slot) << " after drawing " << static_cast<int>(c.slot);
        });
    }
}

TEST_F(DressUp, LayersFollowTheChoiceAndHideUnderAClosedCoat) {
    stage().files().addSearchPath("sound");
    wear(kShangYi, 7, true);
    EXPECT_EQ(rig.heard("huanzhuang.mp3"), 1) << "the parts changed along with it are silent";
    EXPECT_EQ((std::vector{shows("shangyi"), shows("shangyi_hou"), shows("shangyi_qian"), shows("lianyiqun"),
                           shows("xiayi")}),
              (std::vector<std::string>{"shangyi7.png", "shangyihou7.png", "", "lianyi0.png", "xiayi1.png"}));

    // The coats alternate between hiding and showing, so the layer must come back after 1 and
    // again after 3. A layer that was hidden for good would fail at 2.
    for (const auto& [coat, sleeves] :
         {std::pair{1, ""}, {2, "shangyihou7.png"}, {3, ""}, {0, "shangyihou7.png"}}) {
        wear(kWaiTao, coat);
        EXPECT_EQ(shows("shangyi_hou"), sleeves) << coat;
    }

    // The second bag takes the place of the first, so "shoubao" has to vanish although nothing was
    // called for its own slot.
    wear(kShiShangShouBao, 2);
    wear(kXieBeiBao, 1);
    EXPECT_EQ(shows("shoubao"), "");
    EXPECT_EQ(shows("xiebeibao_hou"), "beibaohou1.png");
}

TEST_F(DressUp, APartThatIsNoPictureIsSkippedWithoutItsEffect) {
    stage().files().addSearchPath("sound");
    view.ui("nv").add<Node>().setName("erhuan");
    view.ui("nv").add<Node>().setName("waitao");
    const std::vector<std::pair<ZhuangBan, int>> cases{
        {kErHuan, 0},  // not a picture, with the small effect
        {kWaiTao, 0},  // nor with the big one
        {kTouShi, 0},  // missing
        {kYunDongXie, 1}, {kXiaYi, 1},
    };
    for (const auto& [slot, effects] : cases) {
        // Sounds and effect nodes pile up over the cases. Without clearing both, kXiaYi would be
        // credited with what kYunDongXie left behind.
        rig.journal().events.clear();
        EffectLayer::getInstance().removeChildren();
        wear(slot, 2, true);
        // The two sounds are added up, so a drawn part must play exactly one of them, whichever it
        // is, and a skipped part neither.
        EXPECT_EQ(rig.heard("huanzhuang_duan.mp3") + rig.heard("huanzhuang.mp3"), effects)
            << static_cast<int>(slot);
        EXPECT_EQ(EffectLayer::getInstance().childCount() == 0, effects == 0) << static_cast<int>(slot);
    }
}

// With the UI at scale 2, "nv/face" covers 20 by 20 pixels in the lower left corner of the window.
// The eye is half as wide as the face and starts at its corner, so it fills the first 10 pixels
// each way: (5, 95) is eye, (15, 85) is skin and (23, 85) lies outside.
TEST_F(DressUp, ACapturedFaceFillsTheFiguresAndOutlivesTheNextCapture) {
    constexpr Color kSkin{255, 200, 150};
    constexpr Color kEye{0, 0, 255};
    view.ui().setScale(2);
    Sprite& face = addSprite(view.ui(), "face");
    face.setImage(Image(20, 20, kSkin));
    face.setAnchor(kCentre);
    face.setPosition({35, 35});
    addSprite(face, "yanjing").setImage(Image(10, 10, kEye));
    view.ui("nv/face").setSize({10, 10});

    // The first capture is put on the figure, then the face is hidden and captured again. If the
    // figure shared its picture with the latest capture, it would lose the face here.
    view.onSaveFace();
    view.addSaveFace();
    face.setVisible(false);
    view.onSaveFace();

    const Image shown = rig.picture();
    EXPECT_EQ(shown.at(5, 95), kEye);
    EXPECT_EQ(shown.at(15, 85), kSkin);
    EXPECT_EQ(shown.at(23, 85), kBlack);
}

}  // namespace
}  // namespace tansyfold
