#pragma once

#include <map>

#include "game/services/Host.h"
#include "player/Journal.h"

namespace tansyfold {

/// How the host of a test behaves.
struct HostScript {
    enum class Video {
        kNeverReady,
        kWatched,      ///< reported watched to the end in the next frame
        kClosedEarly,  ///< reported closed in the next frame
        kLeftOpen,     ///< the test reports its end itself
    };

    Video video = Video::kWatched;
    bool closesSplash = true;
    /// A question without an entry is one the host does not know.
    std::map<HostCall, std::string> replies{{HostCall::kGetLanguage, "2"}};
};

/// A host that writes every call into the journal, as "name" or "name argument", and follows its script.
class ScriptedHost : public Host {
public:
    ScriptedHost(Journal& journal, HostScript script) : script(std::move(script)), journal_(journal) {}

    void onLaunched() const;
    std::optional<std::string> call(HostCall call, const std::string& argument) override;

    HostScript script;

private:
    Journal& journal_;
};

}  // namespace tansyfold
