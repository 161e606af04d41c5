/*
 * Forks the process, plays in the child and brings the outcome back through a pipe as one string
 * with null separators. The child ends inside `Answer` and never returns to the caller; the parent
 * reads until the pipe closes, reaps the child, then turns the string into an answer, logged
 * errors or a thrown failure.
 */
#include "playtest/copies.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

/// Between the answer, the copy's failure, and each error that it logged.
constexpr char kSeparator = '\0';

[[noreturn]] void Answer(int pipe, Playthrough& game, const std::function<std::string(Playthrough&)>& play) {
    const size_t errorsBefore = game.Errors().size();
    std::string message;
    try {
        // An answer "ok" with one logged error "E" splits into "ok", "", "E": the empty second
        // part means success. A throw leaves the first part empty instead.
        message = play(game) + kSeparator;
    } catch (const std::exception& failure) {
        message = kSeparator + std::string(failure.what());
    }
    for (size_t i = errorsBefore; i < game.Errors().size(); ++i) message += kSeparator + game.Errors()[i];
    for (size_t written = 0; written < message.size();) {
        const ssize_t count = write(pipe, message.data() + written, message.size() - written);
        if (count < 0 && errno != EINTR) break;
        // An interrupted write returns -1, which counts as nothing written, so the loop tries the
        // same bytes again.
        written += static_cast<size_t>(std::max<ssize_t>(count, 0));
    }
    // Nothing of this process's own is to be flushed or torn down twice.
    _exit(0);
}

std::vector<std::string> Split(const std::string& message) {
    std::vector<std::string> parts{""};
    for (const char letter : message) {
        if (letter == kSeparator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

}  // namespace

std::string PlayInCopy(Playthrough& game, const std::function<std::string(Playthrough&)>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw PlaytestFailure("cannot open a pipe to a copy of the game");
    std::fflush(nullptr);
    const pid_t copy = fork();
    if (copy < 0) throw PlaytestFailure("cannot copy the game");
    if (copy == 0) {
        close(ends[0]);
        Answer(ends[1], game, play);
    }
    // While this end stayed open here, `read` would never report the end, even after the copy had
    // gone.
    close(ends[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            message.append(buffer, static_cast<size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = 0;
    // Waiting comes after reading: a copy whose message overfills the pipe cannot exit until it is
    // read.
    while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) throw PlaytestFailure(fmt::format("the game crashed with signal {}", WTERMSIG(status)));
    const std::vector<std::string> parts = Split(message);
    if (parts.size() < 2) throw PlaytestFailure("a copy of the game ended without an answer");
    for (size_t i = 2; i < parts.size(); ++i) Log::Error("{}", parts[i]);
    if (!parts[1].empty()) throw PlaytestFailure(parts[1]);
    return parts[0];
}
