#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class Timeline;

/// What tweens are killed, paused and resumed by. A component (`this`, or a reference to one), a scene object and
/// `TransformOf(object)` are three different keys. A tween that moves an object starts with the last of these.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(const Referent* target) : _id(target ? target->Id() : Handle{}) {}
    template <class T>
    TweenKey(Ref<T> target) : _id(target.Id()) {}

    /// The empty key matches nothing.
    bool Matches(const TweenKey& other) const {
        return _id != Handle{} && _id == other._id && _isTransform == other._isTransform;
    }

private:
    friend TweenKey TransformOf(Ref<SceneObject> object);

    Handle _id;
    bool _isTransform = false;
};

TweenKey TransformOf(Ref<SceneObject> object);

/// How one loop follows another. `Incremental` goes on from where the last one ended.
enum class LoopStyle { Restart, BackAndForth, Incremental };
inline constexpr int kEndless = -1;

/// Names one tween. It is cheap to copy and need not be kept; an empty or finished one is harmless.
/// `co_await` waits until the tween has completed or been killed.
class TweenHandle {
public:
    using Callback = std::function<void()>;

    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {}

    /// An `Ease` or a curve. Tweens start as `OutQuad`; sequences, shakes and punches as `Linear`.
    TweenHandle Eased(Curve curve) const;
    TweenHandle Linear() const { return Eased(Ease::Linear); }
    TweenHandle Keyed(TweenKey key) const;
    TweenHandle Delayed(float seconds) const;
    /// `count` runs in all, or `kEndless`.
    TweenHandle Looped(int count, LoopStyle style = LoopStyle::Restart) const;
    /// Reads the duration as units or degrees a second.
    TweenHandle BySpeed() const;
    /// Reads the end value as an offset from the value at which the tween begins.
    TweenHandle Relative() const;
    /// Runs on real time, whatever the time scale.
    TweenHandle Unscaled(bool unscaled = true) const;
    TweenHandle TimeScaled(float scale) const;
    /// Waits for `Resume` on this handle before it runs.
    TweenHandle Held() const;

    // Each replaces the earlier callback of its kind.
    TweenHandle OnStart(Callback callback) const;
    TweenHandle OnUpdate(Callback callback) const;
    TweenHandle OnPause(Callback callback) const;
    TweenHandle OnComplete(Callback callback) const;

    /// Stops it where it is. A killed tween calls nothing.
    void Kill() const;
    void Pause() const;
    void Resume() const;
    /// Neither completed nor killed.
    bool IsAlive() const;
    /// Alive, and neither paused nor held.
    bool IsRunning() const;

    Wait operator co_await() const;

protected:
    /// Null once the tween has ended.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class TweenSequence;

    template <class T>
    TweenHandle With(T Timeline::*setting, T value) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens and calls along one line of time. A tween that is added belongs to the sequence from then on: its own key
/// and clock no longer count, so set its delay and loops first.
class TweenSequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// At the sequence's end, plus the tween's delay.
    TweenSequence Append(const TweenHandle& tween) const;
    /// At the time of the item added before it, plus its own delay.
    TweenSequence Join(const TweenHandle& tween) const;
    TweenSequence Insert(float time, const TweenHandle& tween) const;
    TweenSequence Interval(float seconds) const;
    /// At the sequence's end.
    TweenSequence Call(Callback callback) const;
    TweenSequence InsertCall(float time, Callback callback) const;

    // As on any tween, but the chain can go on adding.
    TweenSequence Keyed(TweenKey key) const;
    TweenSequence Unscaled(bool unscaled = true) const;

private:
    TweenSequence Add(double time, const TweenHandle& tween) const;
};
