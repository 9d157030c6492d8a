#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tansyfold {

/// Another program, found on the path, that is ended at the latest when this object is.
class Process {
public:
    /// Both its outputs go to the file `log`, or its errors to `errors` when that names a file.
    Process(std::vector<std::string> command, const std::string& log, const std::string& errors = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Nothing while it runs; 128 and the signal's number when a signal ended it.
    std::optional<int> exitStatus();
    int waitForExit();

private:
    void reap(int options);

    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace tansyfold
