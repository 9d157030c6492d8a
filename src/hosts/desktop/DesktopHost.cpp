/*
 * Answers the game's calls with what a desktop can offer: a value returned at once, an overlay in
 * front of the game, or an event sent back through `report_`. Some calls belong together: the path
 * that `newPicturePath` hands out is remembered, and `confirmPicture` later looks there for the
 * picture. `show_` and `page_` are never cleared here, so the tests on them count on a Handle
 * turning empty when its node goes.
 */
#include "hosts/desktop/DesktopHost.h"

#include <fmt/chrono.h>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/services/Consent.h"
#include "hosts/desktop/overlays/Message.h"
#include "hosts/desktop/overlays/Page.h"
#include "hosts/desktop/overlays/RewardShow.h"
#include "hosts/desktop/system/Browser.h"
#include "hosts/desktop/system/Folders.h"
#include "hosts/desktop/system/Locale.h"

namespace tansyfold {
namespace {

constexpr float kSplashSeconds = 1;
constexpr float kWheelNotch = 60;

// Shows one message at a time: both languages share a node name, and the message before is taken
// away first, so that two never overlap.
void say(const std::string& english, const std::string& chinese) {
    constexpr const char* kName = "message";
    stage().overlay().removeChild(kName);
    stage().overlay().add<Message>(english, chinese).setName(kName);
}

}  // namespace

// The game hears this event once at the start and again after each reward show. `main` launches
// the game first, so that there is somebody to hear it.
void DesktopHost::start() {
    report_(HostEvent::kRewardVideoSuccess);
}

// Each path gives a string, empty where there is nothing to tell, so the optional is never without
// a value.
std::optional<std::string> DesktopHost::call(HostCall call, const std::string& argument) {
    logDebug(fmt::format("host: {}({})", nameOf(call), argument));
    switch (call) {
    case HostCall::kGetBannerHeight:
    // No banner is ever shown, so it takes up no room.
    case HostCall::kGetBannerWidth:
        return "0";
    case HostCall::kGetLanguage:
        return std::to_string(static_cast<int>(localeLanguage()));
    case HostCall::kGetSDPictures:
        return newPicturePath();

    case HostCall::kShowSplash:
        // The event comes from an action on the overlay a second later, so this call has returned
        // to the game before the game hears that the splash is closed.
        stage().overlay().run(wait(kSplashSeconds) >>
                              tansyfold::call([this] { report_(HostEvent::kSplashClose); }));
        break;
    case HostCall::kShowRewardVideo:
        showRewardVideo();
        break;
    case HostCall::kOnYinSiZhengCe:
        showPage("privacy");
        break;
    case HostCall::kOnYinSiZhengCeErTong:
        showPage("children");
        break;
    case HostCall::kShowZfcmJiSuan:
        showPage("notice");
        break;
    case HostCall::kShowCommon:
    case HostCall::kOnCommon:
        showPage("rating");
        break;
    case HostCall::kOnAllInit:
        // The list of installed apps, which is empty here, is the game's cue to ask its server for others.
        if (online_) report_(HostEvent::kSetAppList);
        break;
    case HostCall::kOnApp:
        openInBrowser(argument);
        break;
    case HostCall::kSavePrintScreen:
    case HostCall::kSendEmailPrintScreen:
        confirmPicture();
        break;
    case HostCall::kOnExit:
        // Only noted here. The loop in `main` asks for it after a frame, so the current frame is
        // still finished.
        exitRequested_ = true;
        break;

    // A desktop has no adverts, no shop and no permission to ask the system for.
    case HostCall::kShowBanner:
    case HostCall::kHideBanner:
    case HostCall::kShowInterstitial:
    case HostCall::kOnMore:
    case HostCall::kShowAuthority:
        break;
    }
    return "";
}

void DesktopHost::showRewardVideo() {
    // A request during a running show is dropped, and the show already there reports for both.
    if (show_) return;
    show_ = &stage().overlay().add<RewardShow>([this](bool watched) {
        // The outcome goes first. A show watched to its end gives kRewardVideoCloseComplete and
        // then kRewardVideoSuccess, one left early kRewardVideoClose and then the same.
        report_(watched ? HostEvent::kRewardVideoCloseComplete : HostEvent::kRewardVideoClose);
        report_(HostEvent::kRewardVideoSuccess);
    });
}

void DesktopHost::showPage(const std::string& name) {
    // A new page replaces the open one, so there is never a second page to close underneath.
    if (page_) page_->remove();
    page_ = &stage().overlay().add<Page>(name, online_);
}

void DesktopHost::turnWheel(float notches) {
    // One notch of +1 scrolls by -60, the same way as the page's "up" arrow. Without an open page
    // the wheel does nothing.
    if (page_) page_->scrollBy(-notches * kWheelNotch);
}

std::string DesktopHost::newPicturePath() {
    // No system dialog stands guard here, so the parent's answer on the permission page has to.
    if (!stage().store().getBool(kPermissionKey, false)) {
        say("A grown-up has to allow pictures first.", "请先让家长允许保存图片。");
        return "";
    }
    const std::filesystem::path folder = picturesFolder();
    std::error_code seenLater;
    // A failure is passed over here: without the folder no picture can be written, and
    // `confirmPicture` will tell the player.
    std::filesystem::create_directories(folder, seenLater);

    const std::string stem = fmt::format("Tansyfold {:%F %H-%M-%S}", fmt::localtime(stage().now()));
    picture_ = folder / (stem + ".png");
    // The name is exact to the second, so a second picture within it gets " (2)" after the stem,
    // the next " (3)", until a name is free. If the check itself fails, `exists` gives false and
    // the loop ends.
    for (int n = 2; std::filesystem::exists(picture_, seenLater); ++n) {
        picture_ = folder / fmt::format("{} ({}).png", stem, n);
    }
    return picture_;
}

void DesktopHost::confirmPicture() {
    std::error_code missing;
    // The call carries no word on how the writing went, so the file's presence is what decides.
    // Before any path was handed out, `picture_` is empty and counts as not saved.
    if (std::filesystem::exists(picture_, missing)) {
        say("The picture is in your pictures folder.", "图片已保存到图片文件夹。");
    } else {
        say("The picture could not be saved.", "图片没能保存。");
    }
}

void DesktopHost::tellOf(SqliteStore::Trouble trouble) {
    // Without a default case, a compiler can warn when a new kind of trouble has no message.
    switch (trouble) {
    case SqliteStore::Trouble::kWasDamaged:
        return say("The saved game was damaged and is put aside. Let’s start anew!",
                   "存档已损坏，已另行保留。我们重新开始吧！");
    case SqliteStore::Trouble::kCannotWrite:
        return say("The disk is full or read-only. We will save as soon as we can.",
                   "磁盘已满或只读。可以继续玩，恢复后会自动保存。");
    case SqliteStore::Trouble::kFileNotWritable:
        return say("The game may not change its saved game file. We will save as soon as it may.",
                   "游戏无权修改存档文件。可以继续玩，允许后会自动保存。");
    case SqliteStore::Trouble::kFolderNotWritable:
        return say("The game may not write in the folder of its saved game. We will save as soon as it may.",
                   "游戏无权写入存档所在的文件夹。可以继续玩，允许后会自动保存。");
    // Only the disk and the permissions are put right by waiting, and nothing here knows what else is wrong.
    case SqliteStore::Trouble::kCannotSave:
        return say("The game cannot be saved. You can go on playing.", "游戏无法保存。可以继续玩。");
    }
}

}  // namespace tansyfold
