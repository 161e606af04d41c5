#include "engine/rope/rope_line.h"

namespace {

/// Scales the length of the rope on its object, which pulls it taut.
class RopeStretch final : public Component {
    float Stretch = 1;
    FIELDS(Stretch)

    void FirstActive() override {
        if (const auto rope = Get<RopeLine>()) rope->SetLengthScale(Stretch);
    }
};

/// Sets a rope solver up as a phone can afford it.
class CustomRopeSolverAndroid final : public Component {
    static constexpr int maxDistanceIteration = 150;

    Ref<RopeSolver> _solver;
    FIELDS(_solver)

    void FirstActive() override {
        using enum RopeSolver::Constraint;
        int& iterations = _solver->SettingsOf(Distance).iterations;
        iterations = std::min(iterations, maxDistanceIteration);
        for (const auto kind : {Distance, Bending, ParticleCollision, Skin, Volume, Tether, Pin, Stitch, Density}) {
            _solver->SettingsOf(kind).order = RopeSolver::Order::Sequential;
        }
    }
};

REGISTER_COMPONENT(RopeStretch)
REGISTER_COMPONENT(CustomRopeSolverAndroid)

}  // namespace
