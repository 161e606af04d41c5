#pragma once

#include <optional>

#include "core/game_state.h"
#include "engine/scene/component.h"
#include "playtest/stage_file.h"

class Animator;

/// Lives through scene loads and notes what happens in the attempt that is being played.
class Watcher final : public Component {
public:
    /// Forgets the last attempt, and starts the clock of this one.
    void BeginAttempt();
    void StartClock() { _began = Time::RealNow(); }
    float Seconds() const { return static_cast<float>(Time::RealNow() - _began); }
    /// Prints a line of the trace, if that is on.
    void Trace(std::string_view event, std::string_view what) const;
    /// The object's path within its stage, and where it is.
    static std::string Describe(Ref<SceneObject> object);

    bool tracing = false;
    Outcome outcome = Outcome::None;
    int shots = 0;
    std::optional<float> deathSeconds;

private:
    void Created() override;
    void LateFrame() override;
    void StateChanged(EGameState state);
    void ContactBegan(Ref<Collider> a, Ref<Collider> b);

    double _began = 0;
    std::vector<Ref<Animator>> _living;
};
