#include <fmt/core.h>
#include <csignal>
#include <iostream>

#include "engine/core/Log.h"
#include "game/shell/AppDelegate.h"
#include "hosts/common/Machine.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/system/Folders.h"
#include "platform/ErrorBox.h"
#include "platform/Memory.h"
#include "platform/StartupError.h"

namespace tansyfold {
namespace {

void complain(std::string_view line) {
    std::cerr << "tansyfold: " << line << '\n';
}

void play(const Settings& settings) {
    DesktopHost host(!settings.server.empty(), [](HostEvent event) { AppDelegate::report(event); });
    Machine machine(settings, [&host](float notches) { host.turnWheel(notches); });
    AppDelegate::launch(host);
    host.start();
    while (machine.loop().runFrame() && !host.exitRequested()) {
        if (const auto trouble = machine.store().takeTrouble()) host.tellOf(*trouble);
    }
}

}  // namespace
}  // namespace tansyfold

int main(int argc, char** argv) {
    using namespace tansyfold;

    returnLargeBlocksWhenFreed();
    CommandLine command({argv, argv + argc}, std::cout, std::cerr);
    if (command.exitStatus) return *command.exitStatus;
    if (command.verbose) setLogSink([](LogLevel, std::string_view line) { complain(line); });

    // A broken connection and a file that may not grow are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        command.settings.resources = resourceFolder();
        play(command.settings);
    } catch (const StartupError& error) {
        complain(error.what());
        // Started from a menu, the game has nobody to read its standard error.
        showErrorBox(AppDelegate::kTitle,
                     fmt::format("{} cannot start.\n\n{}", AppDelegate::kTitle, error.explanation()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
