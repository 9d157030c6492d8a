#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tansyfold {

class Picture;
struct HttpResponse;

/// One of the maker's other apps.
struct APP_TYPE {
    int app_id = 0;
    std::string app_name;
    std::string app_link;
    std::string app_image;
    std::string ac_image2;
    std::string ac_image1;
    /// Null until it has been fetched; of no size when there is nothing to show.
    std::shared_ptr<Picture> icon;
    std::string package;
};

/// The value of the key "package" in a link's query; empty when it has none.
std::string packageOf(std::string_view link);

/// One list of promoted apps on the maker's server, without those that are installed, and their icons.
/// Once it is loaded its entries neither move nor change, but for their icons.
class AppList {
public:
    /// `name` is for the log, `type` is the server's number for the list. `onReply` follows each good reply.
    /// A list that `logsIcons` logs a line for each of its entries that takes a fetched icon.
    AppList(std::string name, int type, std::function<void()> onReply, bool logsIcons = false)
        : name_(std::move(name)), type_(type), onReply_(std::move(onReply)), logsIcons_(logsIcons) {}

    /// Asks once, and again after each failure.
    void request();
    /// Whether a reply has named an app, even if all that it named are installed.
    bool loaded() const { return loaded_; }
    const std::vector<APP_TYPE>& apps() const { return apps_; }
    int size() const { return static_cast<int>(apps_.size()); }

    /// Does nothing for an index outside the list, or an icon that is there or on its way.
    void requestIcon(int index);
    /// Asks for the last icon that is missing; false when none is.
    bool requestLastMissingIcon();
    /// Hands the link of the first app of that name to the host; false when there is none.
    bool open(const std::string& appName) const;

private:
    void onResponseCallback(const HttpResponse& response);
    void onResponseCallbackApp(const std::string& appName, const HttpResponse& response);
    /// Gives the picture to the entries of that name that have none, and says how many those were.
    int setIcon(const std::string& appName, std::string_view imageFile);

    std::string name_;
    int type_;
    std::function<void()> onReply_;
    bool logsIcons_;
    bool requested_ = false;
    bool loaded_ = false;
    std::vector<APP_TYPE> apps_;
    /// Apps of one name share an icon.
    std::set<std::string> iconsRequested_;
};

}  // namespace tansyfold
