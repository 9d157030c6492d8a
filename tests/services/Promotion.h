/*
 * Gives the promotion tests a running game whose HTTP client talks to a loopback server in the
 * same process. offer() fills the server with an app list and its icons, launch() then starts the
 * player against it, and eventually() runs frames until a reply has had its effect. What the game
 * did is read back from the player's journal, which linksOpened() and listRequests() search by the
 * start of each event's text. Call offer() before launch(), so that the replies are ready when the
 * game asks.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "game/services/promotion/AppManager.h"
#include "game/shell/AppDelegate.h"
#include "platform/CurlHttp.h"
#include "player/Player.h"
#include "player/ResourceRoot.h"
#include "support/LoopbackServer.h"

namespace tansyfold {

/// The game with a real HTTP client, and a server that gives the same reply for all three lists.
class Promotion : public testing::Test {
protected:
    using Manner = LoopbackServer::Manner;

    static constexpr const char* kLists = "/port/api/appList";
    static constexpr const char* kPolicy = "/port/api/protocal";

    static std::string resource(const std::string& name) {
        std::ifstream file(resourceRoot() + '/' + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Without an image of its own an entry gets one of the seven served icons in turn: app 6 uses
    // icon7 and app 7 uses icon1 again.
    std::string app(int n, std::string image = "") const {
        if (image.empty()) image = server.url(fmt::format("/icon{}", n % 7 + 1));
        return fmt::format(
            R"({{"app_id": {0}, "app_name": "Game {0}", "app_link": "https://example.org/?package=p{0}",
                                "app_image": "{1}", "ac_image1": "", "ac_image2": ""}})",
            n, image);
    }
    // Entries are joined into one JSON reply, so a test can pass hand-made entries beside those of
    // app().
    void offer(const std::vector<std::string>& entries) {
        server.serve(kLists, {fmt::format(R"({{"data": {{"apps": [{}]}}}})", fmt::join(entries, ","))});
        for (int n = 1; n <= 7; ++n) {
            server.serve(fmt::format("/icon{}", n), {resource(fmt::format("moregames/{}.png", n))});
        }
    }
    void offer(int count) {
        std::vector<std::string> entries;
        for (int n = 0; n < count; ++n) entries.push_back(app(n));
        offer(entries);
    }
    // The installed apps are reported between building the player and entering the scene, so that
    // a scene which filters its lists already knows them.
    void launch(CURRENTSCENE scene, const std::string& installed = "") {
        Outset outset = afterTutorial();
        outset.http = &http;
        player.emplace(outset);
        AppDelegate::report(HostEvent::kSetAppList, installed);
        player->enter(scene);
    }
    /// The network keeps real time, so frames are spread over some.
    bool eventually(const std::function<bool()>& condition) {
        // The limit of 20 seconds is real time, not game time, so a slow reply cannot make the
        // test depend on the number of frames run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            player->frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more, because the last frame before the deadline may have met the condition.
        return condition();
    }
    bool eventuallyShows(std::string_view path) {
        return eventually([&] { return player->find(path) != nullptr; });
    }
    std::vector<std::string> linksOpened() {
        std::vector<std::string> packages;
        for (const auto& event : player->journal().events) {
            if (event.what.starts_with("onApp ")) packages.push_back(packageOf(event.what));
        }
        return packages;
    }
    static std::vector<std::string> names(const AppList& list) {
        std::vector<std::string> all;
        for (const APP_TYPE& each : list.apps()) all.push_back(each.app_name);
        return all;
    }
    static AppManager& apps() { return AppManager::getInstance(); }
    int listRequests() {
        return static_cast<int>(std::ranges::count_if(
            player->journal().events, [](const auto& event) { return event.what.starts_with(kLists); }));
    }

    // The order of these three matters: the client is built from the server's address, and the
    // player, which holds a pointer to the client, is destroyed first.
    LoopbackServer server;
    CurlHttp http{server.url(),
                  {.time = std::chrono::seconds(2), .failureDelay = std::chrono::milliseconds(50)}};
    std::optional<Player> player;
};

}  // namespace tansyfold
