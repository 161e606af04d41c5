/*
 * Turns the command line into one call of a playtest command and its outcome into an exit code.
 * Each subcommand binds its options to variables in `main`, parsing fills them, and a chain of
 * conditions then calls the command that was named. Exactly one subcommand is accepted per call,
 * which is why several of them can share variables such as `file`, `jobs` and `request.options`.
 * Bad values found while parsing and exceptions thrown by a command are caught apart, since they
 * lead to different codes.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "core/common_define.h"
#include "engine/base/log.h"
#include "playtest/checker.h"
#include "playtest/commands.h"
#include "playtest/run_rules.h"

namespace {

// The command ran but returned false, or it threw something other than a bad request.
constexpr int kExitUnexpected = 1;
// The arguments could not be parsed, or a command other than the campaign threw `BadRequest`.
constexpr int kExitBadUsage = 2;

/// Reads "750x1334" or "1-30": two numbers within bounds, with that sign between them.
std::pair<int, int> ReadPair(const std::string& option, const std::string& text, char sign, int least, int most) {
    std::pair<int, int> pair;
    char between = 0;
    std::istringstream stream(text);
    // The stream is at its end only if the second number closes the text, so "1-30x" is refused.
    // Skipping of blanks aside, the separator must be the very next character: "750-1334" fails
    // where 'x' is expected.
    const bool read = stream >> pair.first >> between >> pair.second && stream.eof() && between == sign;
    // Both numbers share the same bounds, and their order is not checked, as a width may exceed a
    // height or the reverse. With bounds 64 and 4096, "32x100" fails on its smaller number.
    if (!read || std::min(pair.first, pair.second) < least || std::max(pair.first, pair.second) > most) {
        // This is a `CLI::ParseError`, so when thrown from an option's callback it leaves
        // `app.parse` and ends as bad usage.
        throw CLI::ValidationError(option, fmt::format("expected A{}B, each from {} to {}", sign, least, most));
    }
    return pair;
}

/// Reads "-0.3:0.3": two numbers, the first no greater than the second.
std::pair<float, float> ReadSpan(const std::string& option, const std::string& text) {
    std::pair<float, float> span;
    char between = 0;
    std::istringstream stream(text);
    const bool read = stream >> span.first >> between >> span.second && stream.eof() && between == ':';
    // Equal ends are accepted: "0:0" is a span of one value, which is how an offset stays fixed.
    if (!read || span.first > span.second) throw CLI::ValidationError(option, "expected FROM:TO, with FROM <= TO");
    return span;
}

// Binds the options to `engine` by reference. They are written only when `app.parse` runs, long
// after this function has returned, so `engine` must outlive the parse.
void AddGameOptions(CLI::App& command, EngineOptions& engine) {
    // Static because `setLanguage` reads it during the parse, when this function's locals are
    // gone.
    static const std::map<std::string, Language> kLanguages{
        {"en", Language::English}, {"zh", Language::ChineseSimplified}, {"ja", Language::Japanese}};
    const auto setScreen = [&engine](const std::string& text) {
        std::tie(engine.screenWidth, engine.screenHeight) = ReadPair("--screen", text, 'x', 64, 4096);
    };
    // `at` finds every code that gets here, because the `IsMember` check below runs before the
    // callback. A new language needs only an entry in the map.
    const auto setLanguage = [&engine](const std::string& code) { engine.language = kLanguages.at(code); };
    command.add_option("--seed", engine.seed, "The seed of the game and of the tool's own draws");
    command.add_option("--save-dir", engine.saveFolder, "Keep the save there, instead of throwing it away");
    command.add_option_function<std::string>("--screen", setScreen, "WxH (default 750x1334)");
    command.add_option_function<std::string>("--lang", setLanguage, "The system's language")
        ->check(CLI::IsMember(kLanguages));
}

// Fills `run` at parse time, so it too must outlive the parse. The group "player" makes the ways
// of playing exclude one another.
void AddRunOptions(CLI::App& command, RunRequest& run) {
    command.add_option("--stage", run.stage, "The template's number")->required();
    CLI::Option_group& player = *command.add_option_group("player", "Who plays");
    CLI::Option* route = player.add_option("--route", run.route, "A route of the template");
    player.add_option("--taps", run.tapFile, "Lines of `seconds x y`, in pixels from the top left")
        ->check(CLI::ExistingFile);
    // Bound to no variable: choosing it satisfies the group and leaves `route` and `tapFile` empty
    // and `monkey` and `window` false, and that is what marks an idle run.
    player.add_flag("--idle")->description("The start tap and nothing more");
    player.add_flag("--monkey", run.monkey, "Random presses");
    player.add_flag("--window", run.window, "You, in a window");
    // Exactly one of the five: none is an error, and so are two.
    player.require_option(1);
    // `needs` refuses the flag without `--route`, so it cannot be joined to taps from a file,
    // random presses or a window.
    command.add_flag("--sloppy", run.sloppy, "Add a person's errors to the route")->needs(route);
    command.add_option("--seconds", run.seconds, "Stop after this long (default 60)")->check(CLI::NonNegativeNumber);
    command.add_flag("--hint", run.options.hint, "With the hint bought");
    command.add_flag("--trace", run.options.trace, "Print taps, contacts, deaths and changes of state");
    command.add_option("--frames", run.framesFolder, "Write frames to this folder as PNG files");
    command.add_option("--strip", run.stripFile, "Write the frames side by side to this PNG file");
    command.add_option("--every", run.frameEvery, "Seconds between frames (default 0.5)")->check(CLI::PositiveNumber);
    command.add_flag("--colliders", run.colliders, "Outline colliders, trigger zones and tap areas over the frames");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Quendrix's stages with no display. Results are JSON lines on standard output.");
    app.require_subcommand(1);
    RunRequest request;
    // The same options serve `run`, `campaign`, `sheet` and `endure`; `sweep` keeps its own in its
    // request.
    Playthrough::Options& options = request.options;

    const CLI::App* list = app.add_subcommand("list", "List the stage templates");

    CLI::App* run = app.add_subcommand("run", "Play one stage");
    AddRunOptions(*run, request);

    std::vector<int> stages;
    std::string file;
    int seeds = 4;
    // `hardware_concurrency` may return 0 when the count is unknown, hence the floor of 1. `check`
    // and `mutate` both start from this default.
    int jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    CLI::App* check = app.add_subcommand("check", "Check stages against the rules of docs/stages.md");
    CLI::Option* stageOption = check->add_option("--stage", stages, "Templates' numbers (default: all)");
    check->add_option("file", file, "A template anywhere on disk")->check(CLI::ExistingFile)->excludes(stageOption);
    check->add_option("--seeds", seeds, "Sloppy runs besides the four at the limits of timing")
        ->check(CLI::NonNegativeNumber);
    check->add_option("--jobs", jobs, "Stages at once (default: one a core)")->check(CLI::PositiveNumber);
    // This callback and the next run during the parse, so the rules are switched off before
    // `CheckStages` starts.
    check->add_flag_callback(
        "--skip-pictures", [] { CheckPictures(false); }, "Leave out the rules of the picture");
    check->add_flag_callback(
        "--skip-motion", [] { FollowMotion(false); },
        "Leave out the rules of what moves, for a quicker look at the still picture");

    SweepRequest sweep;
    CLI::App* sweepCommand =
        app.add_subcommand("sweep", "Play a route with one tap moved over a span of moments and offsets");
    CLI::Option* sweepStage = sweepCommand->add_option("--stage", sweep.stage, "The template's number");
    sweepCommand->add_option("file", sweep.file, "A template anywhere on disk")
        ->check(CLI::ExistingFile)
        ->excludes(sweepStage);
    sweepCommand->add_option("--route", sweep.route, "A route of the template (default win)");
    sweepCommand->add_option("--tap", sweep.tap, "Which of its taps, from 1 (default 1)")->check(CLI::PositiveNumber);
    // Makes a callback that writes into the given field of `sweep`. The field is held by reference
    // and the option's name as a bare pointer, so pass a string literal or something that lives as
    // long as the parse.
    const auto setSpan = [](std::pair<float, float>& span, const char* option) {
        return [&span, option](const std::string& text) { span = ReadSpan(option, text); };
    };
    sweepCommand->add_option_function<std::string>("--seconds", setSpan(sweep.seconds, "--seconds"),
                                                   "FROM:TO, from the tap's own moment (default -0.3:0.3)");
    sweepCommand->add_option("--step", sweep.secondsStep, "Seconds between moments (default 0.02)")
        ->check(CLI::PositiveNumber);
    sweepCommand->add_option_function<std::string>("--dx", setSpan(sweep.dx, "--dx"),
                                                   "FROM:TO, pixels to the right (default 0:0)");
    sweepCommand->add_option_function<std::string>("--dy", setSpan(sweep.dy, "--dy"),
                                                   "FROM:TO, pixels upward (default 0:0)");
    sweepCommand->add_option("--pixel-step", sweep.pixelStep, "Pixels between offsets (default 4)")
        ->check(CLI::PositiveNumber);
    sweepCommand->add_flag("--heed-hints", sweep.heedHints,
                           "Make the later taps as the hint markers show, not at their times (buys the hint)");
    sweepCommand->add_flag("--hint", sweep.options.hint, "With the hint bought");

    // `sheet --positions` sets both ends, while `campaign` sets and uses only the second, as it
    // starts from the saved position.
    std::pair<int, int> positions;
    CLI::App* campaign = app.add_subcommand("campaign", "Play on from the saved position, in one run of the game");
    campaign->add_option("--to", positions.second, "The last position")
        ->required()
        ->check(CLI::Range(1, CommonDefine::MaxStage()));

    CLI::App* sheet =
        app.add_subcommand("sheet", "Draw each stage before the start, at its decisive moment and at the kill");
    const auto setPositions = [&](const std::string& text) {
        positions = ReadPair("--positions", text, '-', 1, CommonDefine::MaxStage());
    };
    std::vector<int> sheetStages;
    bool sheetOutside = false;
    CLI::Option_group& which = *sheet->add_option_group("which", "Which stages");
    which.add_option_function<std::string>("--positions", setPositions, "A-B");
    // The delimiter splits one argument into several numbers: "2,3,43" gives three entries.
    which.add_option("--stages", sheetStages, "Template numbers, such as 2,3,43")->delimiter(',');
    which.add_flag("--outside", sheetOutside, "Every template that no play position places");
    // Exactly one way of choosing is given, and the choice made after parsing relies on it: with
    // neither `--outside` nor `--stages`, the positions must have been set.
    which.require_option(1);
    // Shares `file` with `check`, but here it names the picture to write, so it need not exist
    // yet.
    sheet->add_option("--out", file, "The PNG file")->required();
    bool sheetColliders = false;
    sheet->add_flag("--colliders", sheetColliders, "Outline colliders, trigger zones and tap areas");

    const CLI::App* speed = app.add_subcommand("speed", "Time every winning route");

    int retries = 500;
    float monkeySeconds = 3600;
    std::vector<int> endureStages;
    CLI::App* endure = app.add_subcommand("endure", "Retry and press at random, over the stages");
    endure->add_option("--stage", endureStages, "Templates' numbers (default: all)");
    endure->add_option("--retries", retries, "In all (default 500)")->check(CLI::NonNegativeNumber);
    endure->add_option("--monkey-seconds", monkeySeconds, "In all (default 3600)")->check(CLI::NonNegativeNumber);

    int mutants = 3000;
    uint64_t mutationSeed = 1;
    float mutantSeconds = 20;
    std::string keptMutants;
    CLI::App* mutate =
        app.add_subcommand("mutate", "Make slips in the templates, and play each in a process of its own");
    mutate->add_option("--mutants", mutants, "In all, spread over the stages (default 3000)")
        ->check(CLI::PositiveNumber);
    // This command is not given the game options below, so its `--seed` does not clash with
    // theirs.
    mutate->add_option("--seed", mutationSeed, "Of the first mutant (default 1)");
    mutate->add_option("--seconds", mutantSeconds, "Of play for each (default 20)")->check(CLI::NonNegativeNumber);
    mutate->add_option("--jobs", jobs, "Processes at once (default: one a core)")->check(CLI::PositiveNumber);
    mutate->add_option("--keep", keptMutants, "A folder for the mutants that fail");

    for (CLI::App* command : {run, campaign, sheet, endure}) AddGameOptions(*command, options.engine);
    AddGameOptions(*sweepCommand, sweep.options.engine);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`, with code 0, and stays a success. The
        // library's other codes are folded into one.
        return app.exit(error) == 0 ? 0 : kExitBadUsage;
    }

    Log::PrintFrom(Log::Level::Warning);
    try {
        // An `App` converts to true if it was named on the command line. One always was, so the
        // last branch needs no test and means `endure`; a new command must be added before it, or
        // it would run `Endure`.
        const bool asExpected =
            *list           ? ListStages()
            : *run          ? RunStage(request)
            : *sweepCommand ? SweepTap(sweep)
            : *check        ? CheckStages(stages, file, seeds, jobs)
            : *campaign     ? PlayCampaign(positions.second, options)
            : *sheet        ? DrawSheet(sheetOutside           ? StagesOutsideTheOrder()
                                        : !sheetStages.empty() ? sheetStages
                                                               : StagesOfPositions(positions.first, positions.second),
                                 file, sheetColliders, options)
            : *speed  ? MeasureSpeed()
            : *mutate ? MutateStages(mutants, mutationSeed, jobs, mutantSeconds, keptMutants)
                      : Endure(endureStages, retries, monkeySeconds, options);
        return asExpected ? 0 : kExitUnexpected;
    } catch (const std::exception& failure) {
        // Goes to standard error, so that standard output holds only the results.
        fmt::print(stderr, "quendrix-playtest: {}\n", failure.what());
        // A campaign that runs out of stages was asked for properly.
        return dynamic_cast<const BadRequest*>(&failure) && !*campaign ? kExitBadUsage : kExitUnexpected;
    }
}
