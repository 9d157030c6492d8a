/*
 * Starts a program with its outputs sent to files and collects its end through `waitpid`.
 * `exitStatus` polls and `waitForExit` blocks, both through `reap`, which keeps the status once
 * found. The destructor terminates a program that still runs and waits for it, so that no zombie
 * is left.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace tansyfold {

Process::Process(std::vector<std::string> command, const std::string& log, const std::string& errors) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errors.empty()) {
        // File actions run in the order they were added, so standard output is already the log
        // when it is duplicated.
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (exitStatus()) return;
    kill(id_, SIGTERM);
    waitForExit();
}

std::optional<int> Process::exitStatus() {
    reap(WNOHANG);
    return status_;
}

int Process::waitForExit() {
    reap(0);
    return status_.value_or(-1);
}

void Process::reap(int options) {
    int status = 0;
    // A process can be reaped just once, and its id may then be reused, so a known status ends the
    // matter.
    if (status_ || waitpid(id_, &status, options) != id_) return;
    // SIGTERM, signal 15, gives 143.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace tansyfold
