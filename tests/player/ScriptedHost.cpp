/*
 * Answers the game's host calls from a script. Each call is recorded first, then any event it
 * leads to is reported, and only then is the reply returned.
 */
#include "player/ScriptedHost.h"

#include "game/shell/AppDelegate.h"

namespace tansyfold {

void ScriptedHost::onLaunched() const {
    if (script.video != HostScript::Video::kNeverReady) AppDelegate::report(HostEvent::kRewardVideoSuccess);
}

std::optional<std::string> ScriptedHost::call(HostCall call, const std::string& argument) {
    journal_.record("host", argument.empty() ? nameOf(call) : nameOf(call) + (' ' + argument));

    if (call == HostCall::kShowSplash && script.closesSplash) AppDelegate::report(HostEvent::kSplashClose);
    if (call == HostCall::kShowRewardVideo && script.video != HostScript::Video::kLeftOpen) {
        // The close is reported before the success event, which is the same one that onLaunched
        // sends.
        const bool watched = script.video == HostScript::Video::kWatched;
        AppDelegate::report(watched ? HostEvent::kRewardVideoCloseComplete : HostEvent::kRewardVideoClose);
        AppDelegate::report(HostEvent::kRewardVideoSuccess);
    }

    // A call that expects no reply gets an empty string; a question missing from the script gets
    // nullopt.
    if (!hasReply(call)) return "";
    const auto reply = script.replies.find(call);
    return reply == script.replies.end() ? std::nullopt : std::optional(reply->second);
}

}  // namespace tansyfold
