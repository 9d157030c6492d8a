#pragma once

namespace tansyfold {

/// Mutes standard error while it lives. Looking for a display or a sound card makes each driver that finds
/// none complain there, which would bury our own one line.
class QuietProbe {
public:
    QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
    ~QuietProbe();

private:
    int realStderr_;
};

}  // namespace tansyfold
