/*
 * Fetches a list of apps as JSON, drops those that are installed or repeated, and later fetches
 * icons for the rest. `request` leads to `onResponseCallback`, which fills `apps_` and then calls
 * `onReply_`. Icons come through `requestIcon` and end in `setIcon`, which matches entries by name
 * and not by index, so one fetch serves all entries of a name. Pending icon requests refer to
 * entries of `apps_`, so the vector must not grow once icons are being asked for.
 */
#include "game/services/promotion/AppList.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/WebAddress.h"
#include "engine/draw/Picture.h"
#include "engine/ports/Http.h"
#include "engine/ports/ImageCodec.h"
#include "game/progress/state/DataManager.h"
#include "game/services/JsonReply.h"
#include "game/services/SDKManager.h"

namespace tansyfold {
namespace {

/// A file of a few kilobytes can unpack to a picture that stalls a frame and holds tens of megabytes.
constexpr int kLongestIconSide = 1024;

std::vector<APP_TYPE> readApps(const std::string& body) {
    const JsonReply reply(body);
    const JsonReply::Value* entries = reply.data("apps");
    std::vector<APP_TYPE> apps;
    // A reply without an array of apps gives an empty result, which leaves `loaded_` as it was.
    if (!entries || !entries->IsArray()) return apps;

    for (const JsonReply::Value& entry : entries->GetArray()) {
        if (!entry.IsObject()) continue;
        const auto text = [&entry](const char* name) {
            return JsonReply::text(JsonReply::member(&entry, name));
        };
        const JsonReply::Value* id = JsonReply::member(&entry, "app_id");
        // An id that is missing or not an integer becomes 0, and the entry is kept.
        apps.push_back({.app_id = id && id->IsInt() ? id->GetInt() : 0,
                        .app_name = text("app_name"),
                        .app_link = text("app_link"),
                        .app_image = text("app_image"),
                        .ac_image2 = text("ac_image2"),
                        .ac_image1 = text("ac_image1"),
                        .package = packageOf(text("app_link"))});
    }
    return apps;
}

}  // namespace

std::string packageOf(std::string_view link) {
    // Without a question mark `find` gives `npos`, and adding 1 wraps it to 0, so the whole text
    // is searched as a query.
    for (const std::string_view pair : split(link.substr(link.find('?') + 1), "&")) {
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) != "package") continue;
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        // The value ends at a second equals sign: "shop?x=1&package=abc=2" gives "abc". The first
        // key "package" decides, even when it has no value.
        return std::string(value.substr(0, value.find('=')));
    }
    return "";
}

void AppList::request() {
    if (std::exchange(requested_, true)) return;
    stage().http().get(fmt::format("/port/api/appList?type={}&source_id=4", type_),
                       [this](const HttpResponse& response) { onResponseCallback(response); });
}

void AppList::onResponseCallback(const HttpResponse& response) {
    if (!response.ok()) {
        // The flag must be cleared before `request`, which would otherwise return at once.
        requested_ = false;
        request();
        return logDebug("http fail: " + response.error);
    }

    const std::vector<std::string>& installed = DataManager::getInstance().getAppList();
    std::set<std::string> links;
    for (APP_TYPE& app : readApps(response.body)) {
        // Set before the filter below, so that whoever waits for the list goes on even if every
        // app in it is installed.
        loaded_ = true;
        const bool isInstalled = std::ranges::count(installed, app.package) > 0;
        logDebug(fmt::format("AppList : package_name = {} is {}installed", app.package,
                             isInstalled ? "" : "not "));
        // `links` lives for one reply: of several entries with the same link, the first is kept.
        if (isInstalled || !links.insert(app.app_link).second) continue;
        logDebug(fmt::format("AppList : http_{}_app", name_));
        logDebug(fmt::format("http {}_app name:{}\niamge:{}\nimage1:{}\nimage2:{}", name_, app.app_name,
                             app.app_image, app.ac_image1, app.ac_image2));
        apps_.push_back(std::move(app));
    }
    // Called even when the reply named no app, so the receiver has to check `loaded` itself.
    onReply_();
}

void AppList::requestIcon(int index) {
    if (index < 0 || index >= size() || apps_[index].icon) return;
    const APP_TYPE& app = apps_[index];
    // The name goes into the set before the fetch, so a second entry of that name does not start
    // another one.
    if (!iconsRequested_.insert(app.app_name).second) return;
    // The address comes from the network, so it may name a file or a service of this device.
    if (!isWebAddress(app.app_image)) {
        // The picture shows nothing, but the entry's pointer is no longer null. Otherwise
        // `requestLastMissingIcon` would stop at this entry for good.
        setIcon(app.app_name, "");
        return;
    }
    stage().http().get(app.app_image, [this, &app](const HttpResponse& response) {
        onResponseCallbackApp(app.app_name, response);
    });
}

void AppList::onResponseCallbackApp(const std::string& appName, const HttpResponse& response) {
    if (!response.ok()) {
        logDebug("http fail: " + response.error);
        // Forgetting the name is what allows another try. After a success it stays in the set.
        iconsRequested_.erase(appName);
        return;
    }
    const int taken = setIcon(appName, response.body);
    for (int entry = 0; logsIcons_ && entry < taken; ++entry) logDebug("http png success");
}

int AppList::setIcon(const std::string& appName, std::string_view imageFile) {
    // The pointer is set whatever the bytes decode to, so a reply that is no picture also settles
    // the entry and is not asked for again. Entries of one name share this picture.
    const auto icon = std::make_shared<Picture>(stage().images().decode(imageFile, kLongestIconSide));
    int taken = 0;
    for (APP_TYPE& app : apps_) {
        if (app.app_name != appName || app.icon) continue;
        app.icon = icon;
        ++taken;
    }
    return taken;
}

bool AppList::requestLastMissingIcon() {
    // Searches from the end: with five apps and icons at 3 and 4 it stops at 2. With no icon
    // missing it reaches -1, which `requestIcon` ignores.
    int index = size() - 1;
    while (index >= 0 && apps_[index].icon) --index;
    requestIcon(index);
    // Also true while that icon is still on its way, which is how a caller knows to wait.
    return index >= 0;
}

bool AppList::open(const std::string& appName) const {
    const auto app = std::ranges::find(apps_, appName, &APP_TYPE::app_name);
    if (app != apps_.end()) SDKManager::getInstance().onApp(app->app_link);
    return app != apps_.end();
}

}  // namespace tansyfold
