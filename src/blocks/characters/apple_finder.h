#pragma once

#include "blocks/characters/enermy.h"
#include "blocks/props/wheel_barrow.h"

class Apple;

/// On a target: when the wheelbarrow spills, he fetches the apple that came nearest to the road and leaves with it.
class AppleFinder final : public Singleton<AppleFinder>, public IListener {
public:
    void Register(Ref<Apple> apple) { _apples.push_back(apple); }
    void CatchMessage(const Data& param) override;

private:
    enum class Phase { Watching = -1, RunRequested = 1, Running = 2 };

    void FirstActive() override;
    void Frame() override;
    void TriggerEnter(Ref<Collider> other) override;

    void WatchApples();
    Routine Run();
    Routine ReachApple();
    Routine PickUpApple();
    void WalkOff();
    void Ground();
    void Halt();

    Ref<SceneObject> _roadAxisPoint;
    Ref<SceneObject> _endControlPoint;
    Ref<SceneObject> _handControlPoint;
    Ref<SceneObject> _appleTarget;
    FIELDS(_roadAxisPoint, _endControlPoint, _handControlPoint)
    /// Unset: the nearest apple, once one is spilt.
    OPTIONAL_FIELDS(_appleTarget)

    Ref<Enermy> _enemy;
    std::vector<Ref<Apple>> _apples;
    /// The nearest that any apple has come to the road.
    std::optional<float> _min;
    Phase _phase = Phase::Watching;
};
