/*
 * Sends pooled icons from a source to a destination, shrinking them on the way. Both triggers
 * start a run, place each icon at the source and build its tween sequence, which the shared last
 * flight completes. The last icon to land invokes the bound calls. Runs share the pool and the
 * landing counter, so one has to finish before the next begins.
 */
#include "interface/rewards/collect_gem_effect.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "interface/settings/custom_vibration.h"

namespace {

constexpr int AMOUNT = 20;
/// How much further than its place in the spread an icon drifts while it waits for its turn.
constexpr float kDrift = 1.1f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

Vec3 CollectGemEffect::GetRandomPointInRange(float radius) {
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    return Vec3(std::cos(angle), std::sin(angle), 0) * Random::Range(0.2f * radius, radius);
}

void CollectGemEffect::SetRoute(Ref<SceneObject> source, Ref<SceneObject> destination) {
    _source = source;
    _destination = destination;
}

void CollectGemEffect::Trigger(int visualAmount) {
    const int amount = BeginRun(visualAmount);
    for (int i = 0; i < amount; ++i) {
        const Ref<SceneObject> gem = _pool[i];
        const Vec3 offset = Launch(gem);
        // The waits stagger the landings: of 20 icons the first waits 0.1 s and the last 19 / 20 +
        // 0.1 = 1.05 s, so the last lands after 0.3 + 1.05 + 0.5 = 1.85 s.
        const float wait = static_cast<float>(i) / static_cast<float>(amount) + 0.1f;
        FlyHome(Tween()
                    .Sequence()
                    .Append(Tween().Move(gem, _source->Position() + offset, 0.3f).Eased(Ease::InCubic))
                    .Append(Tween().Move(gem, _source->Position() + offset * kDrift, wait).Linear()),
                gem, amount);
    }
}

void CollectGemEffect::TriggerWithoutSpread(int visualAmount, float totalTime) {
    const int amount = BeginRun(visualAmount);
    for (int i = 0; i < amount; ++i) {
        const Ref<SceneObject> gem = _pool[i];
        const Vec3 offset = Launch(gem);
        // Four icons over 0.5 s leave at 0, 0.125, 0.25 and 0.375 s.
        const float wait = totalTime / static_cast<float>(amount) * static_cast<float>(i);
        FlyHome(Tween().Sequence().Append(Tween().Move(gem, _source->Position() + offset * kDrift, wait).Linear()), gem,
                amount);
    }
}

void CollectGemEffect::EditorTrigger() {
    Log::Debug("EditorTrigger");
    Trigger(AMOUNT);
}

void CollectGemEffect::FillPool() {
    while (static_cast<int>(_pool.size()) < _poolSize) Hide(_pool.emplace_back(Copy(_gemTemplate, Object())));
}

int CollectGemEffect::BeginRun(int visualAmount) {
    FillPool();
    _counter = 0;
    // The cap keeps the callers' index within `_pool`. For zero or less no icon flies, and the
    // bound calls are not invoked.
    return std::min(visualAmount, _poolSize);
}

Vec3 CollectGemEffect::Launch(Ref<SceneObject> gem) {
    gem->SetPosition(_source->Position());
    // An earlier flight may have left the icon at scale 0.
    gem->SetLocalScale(_gemTemplate->LocalScale());
    if (_randomAngle) {
        const Vec3 tilt{Random::Range(-5.0f, 5.0f), Random::Range(-10.0f, 10.0f), Random::Range(0.0f, 360.0f)};
        // The tilt is applied to the template's rotation, so tilts do not add up when an icon is
        // reused.
        gem->SetLocalRotation(FromEuler(tilt) * _gemTemplate->LocalRotation());
    }
    Show(gem);
    return GetRandomPointInRange(_spreadRange);
}

void CollectGemEffect::FlyHome(TweenSequence flight, Ref<SceneObject> gem, int amount) {
    flight.Append(Tween().Move(gem, _destination->Position(), kFlightSeconds).Eased(Ease::InOutCubic))
        .Join(Tween().Scale(gem, 0, kFlightSeconds).Eased(Ease::InCubic))
        .OnComplete([this, gem, amount] {
            Hide(gem);
            CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
            if (++_counter == amount) _onEnded.Invoke();
        });
}

REGISTER_COMPONENT(CollectGemEffect)
