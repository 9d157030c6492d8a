#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"
#include "game/progress/decorations/CangTing.h"
#include "game/progress/state/DressUp.h"

namespace tansyfold {

struct CapturedFace;

/// Small values that several parts of the game share. Only the decoration styles outlast the run.
class DataManager : public Singleton<DataManager> {
public:
    DataManager();

    /// The home screen has been shown in this run.
    bool getFirstHome() const { return firstHome_; }
    void setFirstHome(bool on) { firstHome_ = on; }
    /// The screen wants a banner.
    bool getBannerVisible() const { return bannerVisible_; }
    void setBannerVisible(bool on) { bannerVisible_ = on; }
    /// A banner has loaded.
    bool getBannerSuccess() const { return bannerSuccess_; }
    void setBannerSuccess(bool on) { bannerSuccess_ = on; }
    /// The player closed the banner.
    bool getBannerClose() const { return bannerClose_; }
    void setBannerClose(bool on) { bannerClose_ = on; }
    /// A minute has passed since then, so the next scene may ask for one again.
    bool getBannerCloseTime() const { return bannerCloseTime_; }
    void setBannerCloseTime(bool on) { bannerCloseTime_ = on; }
    /// The interstitial last asked for has loaded.
    bool getInterstitialSuccess() const { return interstitialSuccess_; }
    void setInterstitialSuccess(bool on) { interstitialSuccess_ = on; }
    /// The maker's server has answered a request for its apps.
    bool getISAPPQUEST() const { return isAppQuest_; }
    void setISAPPQUEST(bool on) { isAppQuest_ = on; }
    /// Spare switches, which no screen turns.
    bool getIsCommon() const { return isCommon_; }
    void setIsCommon(bool on) { isCommon_ = on; }
    bool getIsNeiGouGuangGao1() const { return isNeiGouGuangGao1_; }
    void setIsNeiGouGuangGao1(bool on) { isNeiGouGuangGao1_ = on; }
    bool getIsNeiGouGuangGao2() const { return isNeiGouGuangGao2_; }
    void setIsNeiGouGuangGao2(bool on) { isNeiGouGuangGao2_ = on; }

    /// The figure of the last customer sent into the restaurant: 1 to 6, or 0 before the first.
    int getGuKeIndex() const { return guKeIndex_; }
    void setGuKeIndex(int figure) { guKeIndex_ = figure; }

    /// The style chosen for a decoration: 1 to 3, unless the save was tampered with.
    int getCangTing(CangTing group) const;
    void setCangTing(CangTing group, int style) { cangTing_[group] = style; }

    /// The packages installed on the device.
    const std::vector<std::string>& getAppList() const { return appList_; }
    void setAppList(std::vector<std::string> packages) { appList_ = std::move(packages); }
    /// Appends the non-empty pieces of `text` to the installed packages, and returns them all.
    std::vector<std::string> getStringVector(std::string_view text, std::string_view delimiter);

    /// The dress-up figure's choices. An outfit part of 0 is not worn.
    int getHuaZhuang(HuaZhuang part) const;
    void setHuaZhuang(HuaZhuang part, int choice) { huaZhuang_[part] = choice; }
    int getZhuangBan(ZhuangBan part) const;
    void setZhuangBan(ZhuangBan part, int choice) { zhuangBan_[part] = choice; }
    /// The made-up face, carried from one figure to another; null until one is captured.
    std::shared_ptr<const CapturedFace> getSaveFace() const { return saveFace_; }
    void setSaveFace(std::shared_ptr<const CapturedFace> face) { saveFace_ = std::move(face); }

private:
    bool firstHome_ = false;
    bool bannerVisible_ = false;
    bool bannerSuccess_ = false;
    bool bannerClose_ = false;
    bool bannerCloseTime_ = true;
    bool interstitialSuccess_ = false;
    bool isAppQuest_ = false;
    bool isCommon_ = false;
    bool isNeiGouGuangGao1_ = false;
    bool isNeiGouGuangGao2_ = false;
    int guKeIndex_ = 0;
    std::map<CangTing, int> cangTing_;
    std::vector<std::string> appList_;
    std::map<HuaZhuang, int> huaZhuang_;
    std::map<ZhuangBan, int> zhuangBan_;
    std::shared_ptr<const CapturedFace> saveFace_;
};

}  // namespace tansyfold
