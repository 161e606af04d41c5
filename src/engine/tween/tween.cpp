/*
 * Makes tweens and hands them to the per-run `TweenRunner`. Tweens of an object or a tintable go
 * through `Drive`, which wraps a planner in a `PropertyTimeline`; the start value is read when the
 * planner runs, not when the tween is made. Number tweens and sequences build their own timelines
 * and go to `Run` directly. The group calls select timelines by key or by the maker's scene and
 * then change their status.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/courses.h"
#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_runner.h"

namespace {

using Object = TweenMaker::Object;
using Timelines = std::vector<std::shared_ptr<Timeline>>;

enum Axis { X, Y, Z };

TweenHandle Run(const std::shared_ptr<Timeline>& timeline) {
    PerRun<TweenRunner>().Add(timeline);
    return TweenHandle(timeline);
}

template <class T>
TweenHandle Drive(Component& maker, Ref<T> subject, float seconds, courses::Planner planner) {
    // An absent subject throws here, before anything reaches the runner.
    if (!subject) detail::ThrowAbsent(typeid(T));
    const auto timeline = std::make_shared<PropertyTimeline>(maker, seconds, std::move(planner));
    // `HasEnded` resolves this handle, which is how the tween stops once its subject is destroyed.
    timeline->subject = subject.Id();
    timeline->curve = Ease::OutQuad;
    timeline->key = subject;
    // Moves, turns and scalings of one object all get its transform as their key, so one `Kill`
    // with that key ends them together.
    if constexpr (std::is_same_v<T, SceneObject>) timeline->key = TransformOf(subject);
    return Run(timeline);
}

// `Linear` replaces the `OutQuad` from `Drive`, so the offsets pass at an even pace.
TweenHandle Swing(Component& maker, Object object, TransformProperty property, float seconds,
                  std::vector<Vec3> offsets) {
    return Drive(maker, object, seconds, courses::Swinging(object, property, std::move(offsets))).Linear();
}

// The list holds shared pointers of its own, so a callback that adds or ends tweens does not
// disturb the loops below.
Timelines WithKey(TweenKey key) {
    return PerRun<TweenRunner>().Select([key](const Timeline& timeline) { return timeline.key.Matches(key); });
}

Timelines InScene(SceneId scene) {
    return PerRun<TweenRunner>().Select([scene](const Timeline& timeline) { return timeline.Scene() == scene; });
}

// `End` makes no callbacks, so `onComplete` does not run for a killed tween. A sequence also ends
// the tweens nested in it.
void KillEach(const Timelines& timelines) {
    for (const auto& timeline : timelines) timeline->End();
}

// `Timeline::Pause` passes over tweens that are held, already paused, ended or nested, and
// `onPause` does not run for those.
void PauseEach(const Timelines& timelines) {
    for (const auto& timeline : timelines) timeline->Pause();
}

// Held tweens stay held, and ended ones are not revived.
void ResumeEach(const Timelines& timelines) {
    for (const auto& timeline : timelines) {
        if (timeline->status == Timeline::Status::Paused) timeline->status = Timeline::Status::Running;
    }
}

}  // namespace

// The maker only refers to the component; the timelines it makes keep hold of it through
// `KeepAlive`.
TweenMaker Component::Tween() {
    return TweenMaker(*this);
}

// `Relative` may still be chained afterwards, since the planner is told of it only when it runs.
TweenHandle TweenMaker::Move(Object object, Vec3 to, float seconds) const {
    return Drive(_maker, object, seconds, courses::Straight(object, kWorldPosition, to));
}

TweenHandle TweenMaker::MoveX(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kWorldPosition, X, to));
}

TweenHandle TweenMaker::MoveY(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kWorldPosition, Y, to));
}

TweenHandle TweenMaker::MoveZ(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kWorldPosition, Z, to));
}

TweenHandle TweenMaker::LocalMove(Object object, Vec3 to, float seconds) const {
    return Drive(_maker, object, seconds, courses::Straight(object, kLocalPosition, to));
}

TweenHandle TweenMaker::LocalMoveX(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalPosition, X, to));
}

TweenHandle TweenMaker::LocalMoveY(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalPosition, Y, to));
}

TweenHandle TweenMaker::LocalMoveZ(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalPosition, Z, to));
}

TweenHandle TweenMaker::Scale(Object object, Vec3 to, float seconds) const {
    return Drive(_maker, object, seconds, courses::Straight(object, kLocalScale, to));
}

TweenHandle TweenMaker::Scale(Object object, float to, float seconds) const {
    return Scale(object, Vec3(to), seconds);
}

TweenHandle TweenMaker::ScaleX(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalScale, X, to));
}

TweenHandle TweenMaker::ScaleY(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalScale, Y, to));
}

TweenHandle TweenMaker::ScaleZ(Object object, float to, float seconds) const {
    return Drive(_maker, object, seconds, courses::AlongAxis(object, kLocalScale, Z, to));
}

TweenHandle TweenMaker::Jump(Object object, Vec3 to, float power, int jumps, float seconds) const {
    return Drive(_maker, object, seconds, courses::Jumping(object, kWorldPosition, to, power, jumps));
}

TweenHandle TweenMaker::LocalJump(Object object, Vec3 to, float power, int jumps, float seconds) const {
    return Drive(_maker, object, seconds, courses::Jumping(object, kLocalPosition, to, power, jumps));
}

TweenHandle TweenMaker::Follow(Object object, TweenRoute route, float seconds) const {
    return Drive(_maker, object, seconds, courses::Following(object, std::move(route)));
}

TweenHandle TweenMaker::Rotate(Object object, Vec3 angles, float seconds, Turn turn) const {
    return Drive(_maker, object, seconds, courses::Turning(object, kWorldAngles, angles, turn));
}

TweenHandle TweenMaker::LocalRotate(Object object, Vec3 angles, float seconds, Turn turn) const {
    return Drive(_maker, object, seconds, courses::Turning(object, kLocalAngles, angles, turn));
}

TweenHandle TweenMaker::LookAt(Object object, Vec3 point, float seconds, Vec3 up) const {
    return Drive(_maker, object, seconds, courses::Facing(object, point, up));
}

// The offsets are worked out now from `seconds`, so looping replays the same swings. At a
// `vibrato` of 10, half a second has room for about 5.
TweenHandle TweenMaker::ShakePosition(Object object, float seconds, ShakeStrength strength, int vibrato,
                                      float randomness, bool fadeOut) const {
    return Swing(_maker, object, kLocalPosition, seconds,
                 courses::ShakeOffsets(seconds, strength.axes, vibrato, randomness, fadeOut));
}

TweenHandle TweenMaker::ShakeRotation(Object object, float seconds, ShakeStrength strength, int vibrato,
                                      float randomness, bool fadeOut) const {
    return Swing(_maker, object, kLocalAngles, seconds,
                 courses::ShakeOffsets(seconds, strength.axes, vibrato, randomness, fadeOut));
}

TweenHandle TweenMaker::ShakeScale(Object object, float seconds, ShakeStrength strength, int vibrato, float randomness,
                                   bool fadeOut) const {
    return Swing(_maker, object, kLocalScale, seconds,
                 courses::ShakeOffsets(seconds, strength.axes, vibrato, randomness, fadeOut));
}

TweenHandle TweenMaker::PunchPosition(Object object, Vec3 punch, float seconds, int vibrato, float elasticity) const {
    return Swing(_maker, object, kLocalPosition, seconds, courses::PunchOffsets(seconds, punch, vibrato, elasticity));
}

TweenHandle TweenMaker::PunchRotation(Object object, Vec3 punch, float seconds, int vibrato, float elasticity) const {
    return Swing(_maker, object, kLocalAngles, seconds, courses::PunchOffsets(seconds, punch, vibrato, elasticity));
}

TweenHandle TweenMaker::PunchScale(Object object, Vec3 punch, float seconds, int vibrato, float elasticity) const {
    return Swing(_maker, object, kLocalScale, seconds, courses::PunchOffsets(seconds, punch, vibrato, elasticity));
}

// The length is 1 whatever the colours, so a speed of 0.5 takes 2 seconds. The planner ignores
// `relative`: `to` is the final colour either way.
TweenHandle TweenMaker::Tint(Ref<Tintable> target, Color to, float seconds) const {
    return Drive(_maker, target, seconds, [=](bool) {
        return Course{1, [=, from = target->Tint()](float progress) {
                          // Writes `to` itself at the end, so that no rounding from `Mix` is left.
                          target->SetTint(progress == 1 ? to : Mix(from, to, progress));
                      }};
    });
}

// The length is the change in alpha, so going from 1 to 0 at a speed of 0.5 takes 2 seconds.
TweenHandle TweenMaker::Fade(Ref<Tintable> target, float alpha, float seconds) const {
    return Drive(_maker, target, seconds, [=](bool relative) {
        const float from = target->Tint().a;
        const float to = relative ? from + alpha : alpha;
        return Course{std::abs(to - from), [=](float progress) {
                          // Reads the tint afresh and replaces only its alpha, so a colour change
                          // made meanwhile survives.
                          target->SetTint(target->Tint().WithAlpha(std::lerp(from, to, progress)));
                      }};
    });
}

// Does not use `Drive`, so the easing is set here, and there is no subject whose destruction would
// end it.
TweenHandle TweenMaker::Value(float from, float to, float seconds, std::function<void(float)> set) const {
    return Run(std::make_shared<NumberTimeline>(_maker, seconds, from, to, std::move(set))).Eased(Ease::OutQuad);
}

// The wait is the interval of an otherwise empty sequence.
TweenHandle TweenMaker::DelayedCall(float seconds, TweenHandle::Callback callback) const {
    return Sequence().Interval(seconds).Call(std::move(callback));
}

// The sequence is registered while empty. Its length is then 0 and it would complete at its first
// `Seek`, so items have to be added before the next update.
TweenSequence TweenMaker::Sequence() const {
    const auto timeline = std::make_shared<SequenceTimeline>(_maker);
    Run(timeline);
    return TweenSequence(timeline);
}

void TweenMaker::Kill(TweenKey key) const {
    KillEach(WithKey(key));
}
void TweenMaker::Pause(TweenKey key) const {
    PauseEach(WithKey(key));
}
void TweenMaker::Resume(TweenKey key) const {
    ResumeEach(WithKey(key));
}

bool TweenMaker::IsRunning(TweenKey key) const {
    return std::ranges::any_of(WithKey(key), [](const auto& timeline) { return TweenHandle(timeline).IsRunning(); });
}

// Goes by the scene of the component that made each tween, not of the object it moves.
void TweenMaker::KillAll() const {
    KillEach(InScene(_maker.Scene()));
}
void TweenMaker::PauseAll() const {
    PauseEach(InScene(_maker.Scene()));
}
// Also resumes tweens that were paused singly, since nothing records how a tween came to be
// paused.
void TweenMaker::ResumeAll() const {
    ResumeEach(InScene(_maker.Scene()));
}
