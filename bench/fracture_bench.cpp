#include <benchmark/benchmark.h>

#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/fracture/fracture.h"

namespace {

constexpr const char* kCarOnAFloor = R"(
objects:
  - {name: Car, use: car}
  - {name: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1, 40]}})";

/// The worst case: nothing was cut in advance and the pool is empty. Two frames hold the first physics step.
void ExplodeAndStep(benchmark::State& state) {
    std::optional<Engine> engine;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        engine.emplace();
        const Ref<SceneObject> root = Template::From(Data::Parse(kCarOnAFloor, "yard"), "Yard").Place();
        Fracture::Settings().fragmentCount = static_cast<int>(state.range(0));
        state.ResumeTiming();

        Fracture::Explode(root->FindDescendant("Car"));
        engine->RunFrame();
        engine->RunFrame();
    }
}
BENCHMARK(ExplodeAndStep)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
