#pragma once

#include <string>

#include "engine/Singleton.h"
#include "engine/core/Geometry.h"
#include "game/progress/tutorial/Lesson.h"

namespace tansyfold {

class Node;
enum class BubblePlace;

/// How far the tutorial and the three short guides have come, and the ring that points at what to touch.
///
/// The tutorial has no screen of its own. A screen that takes part looks at the step, rings its target with
/// `addStep`, and moves the step on when the target is touched.
class XinShouManager : public Singleton<XinShouManager> {
public:
    Lesson getXinShouIndex() const { return xinShouIndex_; }
    /// Saves the step if it is one that a restart can resume at.
    void setXinShouIndex(Lesson step);
    bool isAt(Lesson step) const { return xinShouIndex_ == step; }
    bool isFinished() const { return xinShouIndex_ >= Lesson::kFinished; }

    /// The short guides. Their screens save them, with `LocalManager::writeLocal_XinShou2`.
    CareLesson getZhongZhiXinShouIndex() const { return zhongZhiXinShouIndex_; }
    void setZhongZhiXinShouIndex(CareLesson step) { zhongZhiXinShouIndex_ = step; }
    MenuLesson getCaiDanXinShouIndex() const { return caiDanXinShouIndex_; }
    void setCaiDanXinShouIndex(MenuLesson step) { caiDanXinShouIndex_ = step; }
    /// While it is, nothing but the book may be touched.
    bool isGuidingToMenuBook() const {
        return caiDanXinShouIndex_ >= MenuLesson::kTapBook && caiDanXinShouIndex_ <= MenuLesson::kCloseBook;
    }
    RanchLesson getMuChangXinShouIndex() const { return muChangXinShouIndex_; }
    void setMuChangXinShouIndex(RanchLesson step) { muChangXinShouIndex_ = step; }

    /// Each removes the ring, then puts on `target` the ring and bubble of its guide's current step, if any.
    void addStep(Node* target);
    void addStepZhongZhi(Node* target);
    void addStepCaiDan(Node* target);
    void addStepMuChang(Node* target);
    /// Puts a ring on a node that has a parent, `offset` from its position in that parent's space.
    static void addQuan(const Node& target, const std::string& key, BubblePlace bubble, bool showRing,
                        bool showNext, Vec2 offset = {});
    /// Removes the ring and the tapping hand.
    void removeQuan();

private:
    Lesson xinShouIndex_ = Lesson::kNotStarted;
    CareLesson zhongZhiXinShouIndex_ = CareLesson::kNotStarted;
    MenuLesson caiDanXinShouIndex_ = MenuLesson::kNotStarted;
    RanchLesson muChangXinShouIndex_ = RanchLesson::kNotStarted;
};

}  // namespace tansyfold
