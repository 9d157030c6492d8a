#pragma once

#include <string>

#include "game/ui/BaseView.h"

namespace tansyfold {

/// What a list shows on the icon that was tapped last.
enum class ClickMark { kNone = 0, kTurning = 1, kUnderneath = 2 };

/// One item of a `ListView`. The list takes the touches and tells the icon when it is tapped.
class ListIconView : public BaseView {
public:
    /// A subclass answers a tap here; `point` is where the touch ended.
    virtual void onClick(Vec2 /*point*/) {}
    virtual void onClick() {}

    void addBgFile(const std::string& file);
    void addFile(const std::string& file, float scale);
    /// Puts two nodes side by side.
    void addMoreNode(std::unique_ptr<Node> first, std::unique_ptr<Node> second, Size size);
    /// Resizes the icon and centres all it holds.
    void setIconContentSize(Size size);
    void onClickEffect(bool selected);
    /// An icon whose picture is transparent can be neither tapped nor pulled out.
    bool isUsedUp() const;

    /// An icon with a negative number cannot be pulled out.
    int getIconNum() const { return iconNum_; }
    void setIconNum(int number) { iconNum_ = number; }
    int getIconStyle() const { return iconStyle_; }
    void setIconStyle(int style) { iconStyle_ = style; }
    Node* getListView() const { return listView_.get(); }
    void setListView(Node* list) { listView_ = list; }
    ClickMark getIsClickFlag() const { return isClickFlag_; }
    void setIsClickFlag(ClickMark mark) { isClickFlag_ = mark; }
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string file) { fileName_ = std::move(file); }
    /// The name that its reward-video lock goes by.
    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string name) { iconName_ = std::move(name); }

private:
    int iconNum_ = 0;
    int iconStyle_ = 0;
    Handle<Node> listView_;
    ClickMark isClickFlag_ = ClickMark::kNone;
    std::string fileName_;
    std::string iconName_;
};

}  // namespace tansyfold
