#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "platform/render/renderer.h"
#include "playtest/players.h"

namespace {

/// How long the picture is followed after the win, while the blast and the fragments are in the air.
constexpr float kAftermathSeconds = 1;
constexpr int kFramesPerPicture = 6;

float Mean(const std::vector<float>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<float>(values.size());
}

/// What pictures cost, in milliseconds.
struct Costs {
    void DrawWith(Renderer& renderer) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        renderer.Draw();
        // Reading the picture waits for it, and stands in for the copy to a window.
        benchmark::DoNotOptimize(renderer.ReadPixels());
        elapsed.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
        processor.push_back(1e3f * static_cast<float>(std::clock() - processorStart) / CLOCKS_PER_SEC);
        mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
    }

    std::vector<float> elapsed;
    /// Summed over all threads: other work on the machine inflates this far less.
    std::vector<float> processor;
    int mostDrawCalls = 0;
};

/// Plays a stage's winning route on a small phone's screen, and draws it with its interface.
void DrawStage(benchmark::State& state) {
    Log::PrintFrom(Log::Level::Warning);
    const StageFile stage = StageFile::Load(static_cast<int>(state.range(0)));
    Costs costs;
    float gameMilliseconds = 0;
    for ([[maybe_unused]] auto round : state) {
        Playthrough game({.engine = {.screenWidth = 480, .screenHeight = 854}}, &stage);
        Renderer renderer;
        game.AwaitStage();
        // The first picture compiles the shaders and builds the meshes.
        Costs().DrawWith(renderer);
        game.afterFrame = [&, frame = 0]() mutable {
            if (++frame % kFramesPerPicture == 0) costs.DrawWith(renderer);
        };
        game.BeginPlay();
        PlayRoute(game, stage.RequireRoute("win"));
        game.RunSeconds(kAftermathSeconds);
        gameMilliseconds = Mean(game.FrameMilliseconds());
    }

    state.SetLabel(stage.title);
    state.counters["fps"] = 1e3 / (Mean(costs.elapsed) + gameMilliseconds);
    state.counters["draw_calls"] = costs.mostDrawCalls;
    state.counters["draw_ms"] = Mean(costs.elapsed);
    state.counters["draw_ms_worst"] = std::ranges::max(costs.elapsed);
    state.counters["draw_cpu_ms"] = Mean(costs.processor);
}
BENCHMARK(DrawStage)->ArgsProduct({{1, 12, 37, 62, 142}})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
