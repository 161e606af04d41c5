/*
 * Plays a motion as a share of time from 0 to 1, which the derived tweens turn into a position,
 * rotation, scale or tint. A frame first uses up the delay, then moves the share by the time left
 * and shows the curve's value there. When a single run reaches its end, the component is disabled
 * before the end calls are made. The share, the direction and the delay already waited survive a
 * plain disable, so playing goes on from where it stopped.
 */
#include "engine/tween/tween_component.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/tintable.h"

namespace {

/// Frame times do not add up exactly; an end that is this near counts as reached.
constexpr double kTolerance = 1e-6;

/// What the object draws, or failing that what its descendants draw.
std::vector<Ref<Tintable>> TintablesOf(Ref<SceneObject> object) {
    const std::vector<Ref<Tintable>> own = object->GetAll<Tintable>();
    return own.empty() ? object->GetAllInChildren<Tintable>(Search::All) : own;
}

Color TintOf(Ref<SceneObject> object) {
    const std::vector<Ref<Tintable>> tintables = TintablesOf(object);
    // The first tintable stands for them all, and with none the result is a default colour.
    return tintables.empty() ? Color{} : tintables.front()->Tint();
}

}  // namespace

void TweenComponent::PlayForward() {
    _forward = true;
    SetEnabled(true);
}

void TweenComponent::PlayBack() {
    _forward = false;
    SetEnabled(true);
}

void TweenComponent::Rewind() {
    _share = 0;
    _waited = 0;
    _forward = true;
    Show(_curve.AtShare(0));
}

void TweenComponent::Replay() {
    Rewind();
    PlayForward();
}

void TweenComponent::RunOnce(float seconds) {
    // Begin calls Aim before this, because Replay shows the start value at once and so needs both
    // ends. Replay comes last so that the cleared delay and curve already apply.
    _duration = seconds;
    _delay = 0;
    _style = PlayStyle::Once;
    _curve = {};
    _onFinished.Clear();
    Finished.Clear();
    Replay();
}

void TweenComponent::Enabled() {
    // Otherwise the object would be drawn in its old state during the delay.
    if (_share == 0 && _forward) Show(_curve.AtShare(0));
}

void TweenComponent::Frame() {
    const float delta = _unscaled.value_or(Object()->Layer() == kInterfaceLayer) ? Time::kFrame : Time::Delta();
    // The frame in which the delay runs out gives its remainder to the motion: with a delay of
    // 0.05 and frames of 0.02, the third waits 0.01 and moves by 0.01.
    const float waiting = std::clamp(_delay - _waited, 0.0f, delta);
    _waited += waiting;
    if (waiting == delta && _waited < _delay) return;

    if (_duration > 0) {
        Advance((delta - waiting) / static_cast<double>(_duration));
    } else {
        // Without a duration there is nothing to divide by, so even a looping style ends here once
        // the delay is over.
        Finish();
    }
}

void TweenComponent::Advance(double share) {
    _share += _forward ? share : -share;
    const double beyond = _forward ? _share - 1 : -_share;
    if (_style == PlayStyle::Once && beyond >= -kTolerance) {
        Finish();
        return;
    }
    if (beyond > 0) {
        // The overshoot carries into the next run: at 1.25 going forward, Loop goes on from 0.25,
        // while BackAndForth turns round and stands at 0.75.
        const double rest = std::fmod(beyond, 1);
        if (_style == PlayStyle::BackAndForth) _forward = !_forward;
        _share = _forward ? rest : 1 - rest;
        // Puts the object at the start of the new run outside Glide's ContinuousMotion, so the
        // jump back is not part of the glide.
        if (_style == PlayStyle::Loop) Show(_curve.AtShare(_forward ? 0 : 1));
    }
    Glide();
}

void TweenComponent::Glide() {
    const ContinuousMotion motion;
    Show(_curve.AtShare(Share()));
}

void TweenComponent::Finish() {
    _share = _forward ? 1 : 0;
    _waited = 0;
    Glide();
    // Comes before the calls, so that a call which replays this component leaves it enabled.
    SetEnabled(false);
    // A copy, since a call may begin this component anew and so clear them.
    BoundCalls(_onFinished).Invoke();
    Finished();
}

Vec3 PositionTween::Current() const {
    return _world ? Object()->Position() : Object()->LocalPosition();
}

void PositionTween::Write(Vec3 value) {
    if (_world) {
        Object()->SetPosition(value);
    } else {
        Object()->SetLocalPosition(value);
    }
}

void PositionTween::Aim(Vec3 to) {
    // Cleared before the base reads the current position, so that start and end are both in the
    // parent's space.
    _world = false;
    VectorTween::Aim(to);
}

Vec3 RotationTween::Current() const {
    return Object()->LocalAngles();
}
void RotationTween::Write(Vec3 value) {
    Object()->SetLocalAngles(value);
}

Vec3 RotationTween::DefaultFrom() {
    // An object placed at -30 reads 330, and should not go the long way round to an end of 30.
    Vec3 from = Current();
    for (int axis = 0; _to && axis < 3; ++axis) {
        // Only a start far above the end is wrapped; 30 to 330 still turns through 300 degrees, as
        // written.
        if (from[axis] > 0 && from[axis] - (*_to)[axis] > 180) from[axis] -= 360;
    }
    return from;
}

void RotationTween::Aim(Vec3 to) {
    // The end goes in first, since DefaultFrom compares the current angles with it.
    _to = to;
    _from = DefaultFrom();
}

Vec3 ScaleTween::Current() const {
    return Object()->LocalScale();
}
void ScaleTween::Write(Vec3 value) {
    Object()->SetLocalScale(value);
}

Color ColorTween::Current() const {
    return TintOf(Object());
}

void ColorTween::Write(Color value) {
    for (const Ref<Tintable> tintable : TintablesOf(Object())) tintable->SetTint(value);
}

float AlphaTween::Current() const {
    return TintOf(Object()).a;
}

void AlphaTween::Write(float value) {
    // Each tintable keeps its own colour, but all get one alpha, which by default starts from that
    // of the first.
    for (const Ref<Tintable> tintable : TintablesOf(Object())) tintable->SetTint(tintable->Tint().WithAlpha(value));
}

REGISTER_COMPONENT(PositionTween)
REGISTER_COMPONENT(RotationTween)
REGISTER_COMPONENT(ScaleTween)
REGISTER_COMPONENT(ColorTween)
REGISTER_COMPONENT(AlphaTween)
