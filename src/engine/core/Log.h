#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tansyfold {

/// `kWarning` is trouble in the world outside; `kError` is a mistake of ours, and fails a test that meets it.
enum class LogLevel { kDebug, kWarning, kError };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` and forgets which errors were seen. Without a sink, all but debug lines go to
/// standard error.
void setLogSink(LogSink sink);

void logDebug(std::string_view message);
void logWarning(std::string_view message);
/// Logs each distinct message once, however often a frame loop meets it.
void logError(const std::string& message);

}  // namespace tansyfold
