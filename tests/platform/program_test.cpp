/*
 * Starts the game's executable through a shell and checks its exit code and printed text, once
 * without a display and once for the version.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/temporary_folder.h"

namespace {

using testing::MatchesRegex;

struct Outcome {
    int exitCode = 0;
    std::string output;
};

/// Runs the real program, from another folder and with no display or sound device.
Outcome RunGame(const std::string& arguments) {
    // On Linux this link gives the running test's absolute path, so the program is sought beside
    // it and is still found after the cd.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quendrix");
    const std::string command =
        fmt::format("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null '{}' {} 2>&1",
                    program.string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // The int keeps EOF apart from a byte of 255. Reading to the end comes before pclose, which
    // waits for the shell.
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(ProgramTest, WithNoDisplayItSaysSoInOneLineButStillTellsItsVersion) {
    const TemporaryFolder save;
    const Outcome refused = RunGame(fmt::format("--save-dir '{}'", save.Path().string()));
    EXPECT_EQ(refused.exitCode, 1);
    // The pattern must match the whole output, so a second line fails it.
    EXPECT_THAT(refused.output, MatchesRegex("quendrix: no display[^\n]*\n"));

    const Outcome version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, MatchesRegex("Quendrix [0-9.]+\n"));
}

}  // namespace
