#pragma once

#include "platform/CurlHttp.h"
#include "platform/SdlAudio.h"
#include "platform/SdlWindow.h"
#include "platform/SqliteStore.h"
#include "probes/Timings.h"
#include "support/Cook.h"
#include "support/TempFolder.h"

namespace tansyfold {

/// The real window, sound and save, the last with a stopwatch on it.
class TimedDevices : public Store {
public:
    TimedDevices();

    World rewire(const World& standIns);

    std::optional<int> find(const std::string& key) const override { return store_.find(key); }
    void setInt(const std::string& key, int value) override;
    void commit() override;

    const std::unique_ptr<SdlWindow> window;
    /// How long the last commit took; nothing when it had nothing to write.
    std::optional<double> saveTime;
    /// The processor time that it took.
    double saveWork = 0;
    /// The game's time, by which the save folds its log as in frames that follow at their own pace.
    SqliteStore::Clock::duration played{};

    int folds() const { return store_.folds(); }

private:
    TempFolder folder_;
    SqliteStore store_{folder_ / "save.db",
                       {.now = [this] { return SqliteStore::Clock::time_point(played); }}};
    SdlAudio audio_;
    CurlHttp http_{""};
    bool changed_ = false;
};

/// A cook in a busy game on real devices, whose frames are timed. They follow each other without a pause.
class TimedCook : public Cook {
public:
    /// Only one frame in `framesToAPicture` is drawn. That one does the loading of them all, so leaving
    /// frames out can only make the longest one longer.
    TimedCook(TimedDevices& devices, int framesToAPicture);

    void tellReadings() const;

protected:
    void advance(double seconds) override;

private:
    std::string place() const;

    TimedDevices& devices_;
    int framesToAPicture_;
    int frames_ = 0;
    Timings logic_;
    Timings saves_;
    Timings lengths_;
    Timings work_;
    double peak_ = 0;
    std::string peakPlace_;
};

}  // namespace tansyfold
