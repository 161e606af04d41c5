#pragma once

#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

/// A burst of small icons that fly, one after another, into the counter that they are added to.
class CollectGemEffect final : public Component {
public:
    void Trigger(int visualAmount);
    /// The icons set out over `totalTime` seconds.
    void TriggerWithoutSpread(int visualAmount, float totalTime);
    void EditorTrigger();

    void SetRoute(Ref<SceneObject> source, Ref<SceneObject> destination);
    /// In world units.
    void SetSpreadRange(float range) { _spreadRange = range; }

    /// A point in the xy plane, between a fifth of `radius` and all of it from the origin.
    static Vec3 GetRandomPointInRange(float radius);

private:
    void FirstActive() override { FillPool(); }
    void FillPool();
    /// Returns the number of icons that take part.
    int BeginRun(int visualAmount);
    /// Shows an icon at the source, and returns its offset in the spread.
    Vec3 Launch(Ref<SceneObject> gem);
    void FlyHome(TweenSequence flight, Ref<SceneObject> gem, int amount);

    int _poolSize = 20;
    Ref<SceneObject> _gemTemplate;
    float _spreadRange = 200;
    bool _randomAngle = true;
    Ref<SceneObject> _source, _destination;
    BoundCalls _onEnded;
    FIELDS(_poolSize, _gemTemplate, _spreadRange, _randomAngle, _onEnded)
    /// Code that triggers the effect may give them instead.
    OPTIONAL_FIELDS(_source, _destination)
    CALLS(Trigger, EditorTrigger)

    std::vector<Ref<SceneObject>> _pool;
    int _counter = 0;
};
