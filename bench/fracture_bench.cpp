#include <benchmark/benchmark.h>

#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/fracture/fracture.h"

namespace {

constexpr const char* kBarrelOnAFloor = R"(
objects:
  - name: Barrel
    model:
      - {lathe: [[0.5, 0], [0.6, 0.4], [0.6, 1], [0.5, 1.4]], color: red}
      - {torus: [0.6, 0.05], at: [0, 0.4, 0], copies: 2, step: [0, 0.6, 0], color: steel}
      - {text: TNT, height: 0.3, wrap: 0.6, at: [0, 0.7, 0], color: white}
  - {name: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1, 40]}})";

/// The worst case: nothing was cut in advance and the pool is empty. Two frames hold the first physics step.
void ExplodeAndStep(benchmark::State& state) {
    std::optional<Engine> engine;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        engine.emplace();
        const Ref<SceneObject> root = Template::From(Data::Parse(kBarrelOnAFloor, "barrel"), "Yard").Place();
        Fracture::Settings().fragmentCount = static_cast<int>(state.range(0));
        state.ResumeTiming();

        Fracture::Explode(root->FindDescendant("Barrel"));
        engine->RunFrame();
        engine->RunFrame();
    }
}
BENCHMARK(ExplodeAndStep)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
