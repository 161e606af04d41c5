/*
 * Carries out the playtester's commands: listing stages, playing the campaign, drawing contact
 * sheets, measuring speed and testing endurance. Most of them load a StageFile, build a
 * Playthrough for it and follow its "win" route, then hand their figures to Report and return
 * whether all went well. Stage files are read under a short-lived Engine that is gone before a
 * Playthrough starts, except in the campaign, which reads them while its one game runs. Broken
 * expectations, such as a stage won too soon to retry, end a command with PlaytestFailure.
 */
#include "playtest/commands.h"

#include <malloc.h>

#include <numeric>

#include "common/contact_sheet.h"
#include "core/common_define.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "interface/developer/developer_tools.h"
#include "platform/render/renderer.h"
#include "playtest/collider_overlay.h"
#include "playtest/players.h"
#include "playtest/progress.h"
#include "playtest/report.h"

namespace {

// Held against the growth of all stages of an Endure run added together, not against each stage.
constexpr float kMostGrowthMegabytes = 5;
#ifdef __SANITIZE_ADDRESS__
// The sanitizer holds freed memory back on purpose, and finds leaks by its own means.
constexpr bool kMemoryCanBeJudged = false;
#else
constexpr bool kMemoryCanBeJudged = true;
#endif

// The game must already be on its way to this stage. The outcome is not checked here, so callers
// ask for Result themselves.
void PlayWin(Playthrough& game, const StageFile& stage) {
    game.AwaitStage();
    game.BeginPlay();
    PlayRoute(game, stage.RequireRoute("win"));
}

/// Seconds into the winning route.
struct WinTimes {
    /// For a stage that ends with no death, the usual distance from its end.
    float death;
    float end;
};

/// With a seed, the win is played after a retry that draws the game's numbers from it.
WinTimes TimeWin(const StageFile& stage, const Playthrough::Options& options, std::optional<uint64_t> seed = {}) {
    Playthrough game(options, &stage);
    game.AwaitStage();
    // The same order as in RetryOften, with play begun, retried and begun again, so that the time
    // found here holds for the retry with that seed there.
    if (seed) {
        game.BeginPlay();
        game.Retry(seed);
    }
    game.BeginPlay();
    PlayRoute(game, stage.RequireRoute("win"));
    // Without a death, a win that ends at 20 seconds counts 18 as its moment.
    return {game.DeathSeconds().value_or(game.Seconds() - 2), game.Seconds()};
}

// Plays the win twice: once only to learn its times, then again with the same options to take the
// pictures. This rests on both runs going alike.
void AddToSheet(const StageFile& stage, const Playthrough::Options& options, bool colliders, Renderer& renderer,
                ContactSheet& sheet) {
    // The kill shows best just after the death, but before the result screen can cover it.
    const WinTimes times = TimeWin(stage, options);
    // A death at 10 seconds with the end at 12 gives 10.3 for the kill and 9.75 for the decisive
    // moment. When the end follows closely, the kill is held two frames before it.
    const float kill = std::min(times.death + 0.3f, times.end - 2 * Time::kFrame);
    // Latest first, because the moments are taken from the back.
    std::vector<std::pair<float, const char*>> moments{{kill, "the kill"}, {kill - 0.55f, "the decisive moment"}};
    const auto add = [&](const std::string& caption) {
        renderer.Draw();
        Bitmap picture = renderer.ReadPixels();
        // The outlines go onto the pixels already read back, so the renderer never sees them.
        if (colliders) DrawColliders(picture);
        sheet.Add(picture, caption);
    };

    Playthrough game(options, &stage);
    game.AwaitStage();
    add(stage.position ? fmt::format("{}. {}", *stage.position, stage.title)
                       : fmt::format("template {}: {}", stage.number, stage.title));
    game.BeginPlay();
    game.afterFrame = [&] {
        // A loop and not a single test, so that a frame that passes both moments yields both
        // pictures.
        for (; !moments.empty() && game.Seconds() >= moments.back().first; moments.pop_back())
            add(moments.back().second);
    };
    // The route may be over before the last moment is reached; the game then runs on until the
    // hook above has emptied the list.
    PlayRoute(game, stage.RequireRoute("win"));
    while (!moments.empty()) game.RunFrame();
}

float SettledMegabytes() {
    // Hands freed heap memory back to the system first, so that it does not count as still in use.
    malloc_trim(0);
    return ResidentMegabytes();
}

/// Retries one stage over and over in one run of the game, and returns how much the process grew.
float RetryOften(const StageFile& stage, int retries, const Playthrough::Options& options,
                 std::vector<float>& milliseconds) {
    const Route& win = stage.RequireRoute("win");
    // Each retry draws the game's numbers from a seed of its own, and on some seeds the win comes sooner than on
    // others. A won stage has no retry, so the latest moment to retry comes a moment before the soonest win: that of
    // the first attempt, or that of any retry's seed.
    std::vector<uint64_t> seeds(static_cast<size_t>(retries));
    // With a base seed of 7 and three retries these are 8, 9 and 10; 7 itself belongs to the first
    // attempt.
    std::iota(seeds.begin(), seeds.end(), options.engine.seed + 1);
    float soonest = TimeWin(stage, options).end;
    for (const uint64_t seed : seeds) soonest = std::min(soonest, TimeWin(stage, options, seed).end);
    const float latest = soonest - 1;
    // The moments of the retries come from a stream of their own, seeded by run and stage, so that
    // the same options repeat the same moments.
    RandomStream random(options.engine.seed + stage.number);
    Playthrough game(options, &stage);
    game.AwaitStage();
    float before = 0;
    // Round -1 is the warm-up, so there is one more attempt, and one more retry, than was asked
    // for.
    for (int retry = -1; retry < retries; ++retry) {
        game.BeginPlay();
        // The first attempt goes all the way, so that what is loaded once does not count as growth.
        PlayRoute(game, win, {.maxSeconds = (retry < 0 ? 1 : random.Range(0.0f, 1.0f)) * latest});
        // The seed is for the attempt that follows this one. With three retries, rounds -1, 0 and
        // 1 hand over the three seeds, and the last round has none left, as nothing is played
        // after it.
        const auto next = static_cast<size_t>(retry + 1);
        if (!game.Retry(next < seeds.size() ? std::optional(seeds[next]) : std::nullopt))
            throw PlaytestFailure(fmt::format("stage {} was won before it could be retried", stage.number));
        // The baseline is taken after the warm-up has been played and retried, so both ends of the
        // measurement are read just after a retry.
        if (retry < 0) before = SettledMegabytes();
        milliseconds.push_back(game.RetryMilliseconds());
    }
    return SettledMegabytes() - before;
}

}  // namespace

std::vector<int> AllStageNumbers() {
    const Engine engine;
    return StageFile::AllNumbers();
}

StageFile LoadStage(int number) {
    const Engine engine;
    return StageFile::Load(number);
}

bool ListStages() {
    // Fetched before the engine below exists, because AllStageNumbers makes one of its own.
    const std::vector<int> numbers = AllStageNumbers();
    const Engine engine;
    for (const int number : numbers) {
        const StageFile stage = StageFile::Load(number);
        const std::string script = stage.Script();
        Json routes = Json::array();
        for (const Route& route : stage.routes) routes.push_back(route.name);
        Report({{"stage", number},
                {"position", stage.position ? Json(*stage.position) : Json()},
                {"template", fmt::format("assets/{}.yaml", stage.path)},
                {"script", script},
                {"source", SourceFileOfComponent(script)},
                {"setting", stage.setting},
                {"variant", stage.variant},
                {"routes", routes},
                {"except", stage.except}});
    }
    return true;
}

// Plays on from the game's current position in one unbroken run, so coins and errors carry over
// from stage to stage. It stops at the first stage that is not won, after reporting it.
bool PlayCampaign(int lastPosition, const Playthrough::Options& options) {
    Playthrough game(options, nullptr);
    size_t errorsBefore = 0;
    for (int position = CommonDefine::CurrentStage(); position <= lastPosition; ++position) {
        // The loop counts by itself while the game moves on through its result screens; this
        // catches the two drifting apart.
        if (position != CommonDefine::CurrentStage())
            throw PlaytestFailure(fmt::format("position {} did not follow", position));
        PlayWin(game, StageFile::Load(CommonDefine::GetStageIndexByOrder(position)));
        const Outcome outcome = game.Result();
        if (outcome == Outcome::Win) game.PassResultScreens();
        Report({{"position", position},
                {"outcome", NameOf(outcome)},
                {"coins", CommonDefine::TotalCoin()},
                {"errors", game.Errors().size() - errorsBefore},
                {"rss_mb", Rounded(ResidentMegabytes())}});
        // Errors pile up over the run, so each report holds only the difference: a total of 2 and
        // then 5 reports 3.
        errorsBefore = game.Errors().size();
        ShowProgress(position, lastPosition);
        if (outcome != Outcome::Win) return false;
    }
    // Quitting comes before the last look at the errors, so that those raised on the way out count
    // too.
    game.GetEngine().Quit();
    return game.Errors().empty();
}

bool DrawSheet(const std::vector<int>& numbers, const std::string& file, bool colliders,
               const Playthrough::Options& options) {
    Renderer renderer;
    // The division is a whole one: a screen 1080 wide gives 4, and one narrower than 250 is held
    // at 1.
    ContactSheet sheet(numbers.size() <= 6 ? 6 : 9, std::max(options.engine.screenWidth / 250, 1));
    const std::vector<int> existing = AllStageNumbers();
    for (size_t done = 0; done < numbers.size(); ++done) {
        // Numbers with no stage are passed over without failing, and still count as progress.
        if (std::ranges::find(existing, numbers[done]) != existing.end())
            AddToSheet(LoadStage(numbers[done]), options, colliders, renderer, sheet);
        ShowProgress(static_cast<int>(done + 1), static_cast<int>(numbers.size()));
    }
    if (!sheet.Save(file)) throw PlaytestFailure("no sheet was written");
    Report({{"sheet", file}});
    return Log::ErrorCount() == 0;
}

// Both ends are included, so 3 to 5 gives three stages; a first position beyond the last gives
// none.
std::vector<int> StagesOfPositions(int firstPosition, int lastPosition) {
    std::vector<int> numbers;
    for (int position = firstPosition; position <= lastPosition; ++position)
        numbers.push_back(CommonDefine::GetStageIndexByOrder(position));
    return numbers;
}

std::vector<int> StagesOutsideTheOrder() {
    const Engine engine;
    return DeveloperTools::StagesOutsideTheOrder();
}

bool MeasureSpeed() {
    std::vector<float> speeds;
    bool allWon = true;
    for (const int number : AllStageNumbers()) {
        const StageFile stage = LoadStage(number);
        Playthrough game({}, &stage);
        PlayWin(game, stage);
        const std::vector<float>& frames = game.FrameMilliseconds();
        // Game time over the time the frames took: 30 seconds played in 1500 milliseconds is 20
        // times real time.
        speeds.push_back(game.Seconds() * 1000 / std::accumulate(frames.begin(), frames.end(), 0.0f));
        Report({{"stage", number}, {"frame_ms", Spread(frames)}, {"times_real_time", std::round(speeds.back())}});
        // A stage that is not won fails the command but does not stop it, so the rest are still
        // measured.
        allWon &= game.Result() == Outcome::Win;
    }
    Report({{"median_times_real_time", Spread(speeds)["p50"]}, {"rss_mb", Rounded(ResidentMegabytes())}});
    return allWon;
}

bool Endure(std::vector<int> numbers, int retries, float monkeySeconds, const Playthrough::Options& options) {
    // An empty list stands for all stages.
    if (numbers.empty()) numbers = AllStageNumbers();
    const int count = static_cast<int>(numbers.size());
    std::vector<float> milliseconds;
    float growth = 0;
    for (int i = 0; i < count; ++i) {
        const StageFile stage = LoadStage(numbers[i]);
        // Shares out the retries so that they add up exactly in spite of rounding: 10 over three
        // stages gives 3, 3 and 4. With fewer retries than stages some get none, and 2 over five
        // stages gives 0, 0, 1, 0 and 1.
        const int share = retries * (i + 1) / count - retries * i / count;
        // A stage after which the process shrank takes away from the sum.
        if (share > 0) growth += RetryOften(stage, share, options, milliseconds);

        // A fresh game for the random play, which a stage gets even when its share of retries is
        // zero.
        Playthrough game(options, &stage);
        game.AwaitStage();
        PlayMonkey(game, options.engine.seed + stage.number, monkeySeconds / static_cast<float>(count));
        ShowProgress(i + 1, numbers.size());
    }
    Report({{"retries", retries},
            {"retry_ms", Spread(milliseconds)},
            {"growth_mb", Rounded(growth)},
            {"monkey_seconds", monkeySeconds},
            {"errors", Log::ErrorCount()},
            {"rss_mb", Rounded(ResidentMegabytes())}});
    return Log::ErrorCount() == 0 && (!kMemoryCanBeJudged || growth < kMostGrowthMegabytes);
}
