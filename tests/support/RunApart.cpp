/*
 * Forks children that run a test's code and report back through a pipe or their exit status. Both
 * kinds leave through _exit, so a child never returns into the test runner it was copied from.
 */
#include "support/RunApart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>

#include <fmt/core.h>

#include "platform/core/Error.h"

namespace rz {

bool RunApart(const std::function<void()>& body, std::string& said) {
    int channel[2];
    if (pipe(channel) != 0) throw Error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string failure;
        try {
            body();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (write(channel[1], failure.data(), failure.size()) < 0) _exit(2);
        _exit(failure.empty() ? 0 : 1);
    }
    // The parent's own writing end must be closed, or the read below would never see the end of
    // the pipe.
    close(channel[1]);
    char buffer[4096];
    // Reading comes before waiting, so a message larger than the pipe holds cannot block the child
    // for good.
    for (ssize_t size; (size = read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal is not an exit, so it counts as false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

pid_t StartApart(const std::function<void()>& body, std::string_view who) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        body();
        fmt::print(stderr, "The {} stopped by itself\n", who);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The {} stopped: {}\n", who, error.what());
    }
    _exit(1);
}

bool KillApart(pid_t child) {
    // Zero means that the child has not ended yet; this must be asked before the kill.
    const bool running = waitpid(child, nullptr, WNOHANG) == 0;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return running;
}

} // namespace rz
