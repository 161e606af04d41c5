/*
 * Turns the command line and the system's settings into engine options, plays the game, and
 * reports the outcome as an exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/base/log.h"
#include "interface/developer/developer_tools.h"
#include "platform/window/desktop_game.h"

int main(int argc, char** argv) {
    EngineOptions options;
    bool verbose = false;
    bool developer = false;
    CLI::App app("Quendrix: a few shots, one villain, and a chain reaction.");
    app.set_version_flag("--version", "Quendrix " QUENDRIX_VERSION);
    app.add_option("--save-dir", options.saveFolder, "Keep progress in this folder instead of the user's data folder");
    app.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
    app.add_flag("--developer", developer,
                 "Offer the developers' panel on the play screen, with its list of every stage");
    try {
        // The flags are bound by reference and hold the user's choice only after this call, so
        // what depends on them follows it.
        app.parse(argc, argv);
        Log::PrintFrom(verbose ? Log::Level::Debug : Log::Level::Warning);
        DeveloperTools::Offer(developer);
        if (options.saveFolder.empty()) options.saveFolder = Window::DataFolder();
        options.language = Window::SystemLanguage();
        options.seed = std::random_device()();
        DesktopGame(options).Play();
        return 0;
    } catch (const CLI::ParseError& usage) {
        // CLI11 also throws for --help and --version, with code 0. Its other codes become 2, which
        // sets a usage error apart from a failure in play, 1.
        return app.exit(usage) == 0 ? 0 : 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quendrix: {}\n", failure.what());
        return 1;
    }
}
