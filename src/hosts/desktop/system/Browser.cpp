/*
 * Starts the desktop's opener as a separate process with the address as its only argument, and
 * reports whether that process started, not whether a page appeared.
 */
#include "hosts/desktop/system/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WebAddress.h"

namespace tansyfold {

bool openInBrowser(const std::string& link) {
    if (!isWebAddress(link)) {
        logWarning("a link was not opened, since it is not an http or https address");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = link;
    // posix_spawnp wants writable texts and a null at the end.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // The error number is the return value; errno is not used.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        logWarning("cannot run " + program + ": " + std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace tansyfold
