/*
 * Passes messages to the installed sink, or to standard error when there is none. The sink and the
 * errors seen share one object, made on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace tansyfold {
namespace {

struct Log {
    LogSink sink;
    std::set<std::string> errorsSeen;
};

Log& theLog() {
    static Log log;
    return log;
}

void write(LogLevel level, std::string_view message) {
    if (theLog().sink) return theLog().sink(level, message);
    if (level == LogLevel::kDebug) return;
    // A view need not end in a null, so its length goes along as the precision.
    std::fprintf(stderr, "tansyfold: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

void setLogSink(LogSink sink) {
    // Replacing both members at once lets an error already reported reach the new sink.
    theLog() = {std::move(sink), {}};
}

void logDebug(std::string_view message) {
    write(LogLevel::kDebug, message);
}

void logWarning(std::string_view message) {
    write(LogLevel::kWarning, message);
}

void logError(const std::string& message) {
    if (theLog().errorsSeen.insert(message).second) write(LogLevel::kError, message);
}

}  // namespace tansyfold
