/*
 * Lets callers set up and control a tween through a weak reference, so a handle never keeps its
 * tween alive. Calls go through Lock, which yields null for an empty handle or an ended tween, and
 * then they do nothing. Setters write straight into the shared timeline and return a copy of the
 * handle for chaining. Sequences use the same path to place tweens, gaps and callbacks at times on
 * their own line.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/sequence_timeline.h"

namespace {

SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
    // The cast is unchecked: a TweenSequence must only ever be made from a SequenceTimeline.
    return static_cast<SequenceTimeline*>(timeline.get());
}

}  // namespace

TweenKey TransformOf(Ref<SceneObject> object) {
    TweenKey key(object);
    // The id is that of the object itself, so this flag alone keeps the two keys from matching
    // each other.
    key._isTransform = true;
    return key;
}

std::shared_ptr<Timeline> TweenHandle::Lock() const {
    std::shared_ptr<Timeline> timeline = _timeline.lock();
    // An ended timeline may still be held by the runner until its next sweep, so a successful lock
    // alone does not mean that the tween is live.
    return timeline && !timeline->HasEnded() ? timeline : nullptr;
}

template <class T>
TweenHandle TweenHandle::With(T Timeline::*setting, T value) const {
    if (const auto timeline = Lock()) (*timeline).*setting = std::move(value);
    return *this;
}

TweenHandle TweenHandle::Eased(Curve curve) const {
    return With(&Timeline::curve, std::move(curve));
}
TweenHandle TweenHandle::Keyed(TweenKey key) const {
    return With(&Timeline::key, key);
}
TweenHandle TweenHandle::Delayed(float seconds) const {
    return With(&Timeline::delay, std::max(0.0f, seconds));
}
TweenHandle TweenHandle::BySpeed() const {
    return With(&Timeline::bySpeed, true);
}
TweenHandle TweenHandle::Relative() const {
    return With(&Timeline::relative, true);
}
TweenHandle TweenHandle::Unscaled(bool unscaled) const {
    return With(&Timeline::unscaled, unscaled);
}
TweenHandle TweenHandle::TimeScaled(float scale) const {
    return With(&Timeline::timeScale, std::max(0.0f, scale));
}
TweenHandle TweenHandle::Held() const {
    // Writes the status directly, whereas Pause goes through the timeline's own method. Resume
    // sets Running after either.
    return With(&Timeline::status, Timeline::Status::Held);
}
TweenHandle TweenHandle::OnStart(Callback callback) const {
    return With(&Timeline::onStart, std::move(callback));
}
TweenHandle TweenHandle::OnUpdate(Callback callback) const {
    return With(&Timeline::onUpdate, std::move(callback));
}
TweenHandle TweenHandle::OnPause(Callback callback) const {
    return With(&Timeline::onPause, std::move(callback));
}

TweenHandle TweenHandle::OnComplete(Callback callback) const {
    return With(&Timeline::onComplete, std::move(callback));
}

TweenHandle TweenHandle::Looped(int count, LoopStyle style) const {
    // Any negative count means endless, and 0 is raised to 1, so a tween runs at least once.
    return With(&Timeline::loops, count < 0 ? kEndless : std::max(1, count)).With(&Timeline::loopStyle, style);
}

void TweenHandle::Kill() const {
    if (const auto timeline = Lock()) timeline->End();
}

void TweenHandle::Pause() const {
    if (const auto timeline = Lock()) timeline->Pause();
}

void TweenHandle::Resume() const {
    With(&Timeline::status, Timeline::Status::Running);
}

bool TweenHandle::IsAlive() const {
    const auto timeline = Lock();
    return timeline && !timeline->IsComplete();
}

bool TweenHandle::IsRunning() const {
    return IsAlive() && Lock()->status == Timeline::Status::Running;
}

Wait TweenHandle::operator co_await() const {
    // The condition captures a copy of the handle, so the original may go away during the wait.
    // For an empty or ended handle it is true from the outset.
    return Until([tween = *this] { return !tween.IsAlive(); });
}

TweenSequence TweenSequence::Append(const TweenHandle& tween) const {
    const auto self = Lock();
    // The end is read before the tween goes in, so it starts where the sequence ended until now.
    return self ? Add(self->duration, tween) : *this;
}

TweenSequence TweenSequence::Join(const TweenHandle& tween) const {
    const auto self = Lock();
    return self ? Add(AsSequence(self)->LastInsertTime(), tween) : *this;
}

TweenSequence TweenSequence::Insert(float time, const TweenHandle& tween) const {
    return Add(time, tween);
}

TweenSequence TweenSequence::Add(double time, const TweenHandle& tween) const {
    const auto self = Lock();
    const auto item = tween.Lock();
    // Refuses an ended tween, the sequence itself, and a tween that is already nested, which would
    // otherwise be driven from two places. The chain goes on as if the call had not been made.
    if (self && item && item != self && !item->nested) AsSequence(self)->Add(time, item);
    return *this;
}

TweenSequence TweenSequence::Interval(float seconds) const {
    if (const auto self = Lock()) AsSequence(self)->AddInterval(seconds);
    return *this;
}

TweenSequence TweenSequence::Call(Callback callback) const {
    if (const auto self = Lock()) AsSequence(self)->Add(self->duration, std::move(callback));
    return *this;
}

TweenSequence TweenSequence::InsertCall(float time, Callback callback) const {
    if (const auto self = Lock()) AsSequence(self)->Add(time, std::move(callback));
    return *this;
}

TweenSequence TweenSequence::Keyed(TweenKey key) const {
    // The base call changes the shared timeline, so its result can be dropped. Returning this
    // object keeps the sequence type, without which the chain could not go on to Append or Join.
    TweenHandle::Keyed(key);
    return *this;
}

TweenSequence TweenSequence::Unscaled(bool unscaled) const {
    TweenHandle::Unscaled(unscaled);
    return *this;
}
