#pragma once

#include "engine/tween/tween_handle.h"

/// What tweens and sequences share: a clock with a delay and loops, a life cycle, and callbacks.
class Timeline {
public:
    using Callback = TweenHandle::Callback;
    enum class Status { Held, Running, Paused, Ended };

    /// Frame times do not add up exactly; what is due within this many seconds counts as due.
    static constexpr double kTolerance = 1e-5;

    Timeline(Component& maker, float seconds) : duration(seconds), _maker(maker.KeepAlive()) {}
    Timeline(const Timeline&) = delete;
    virtual ~Timeline() = default;

    /// One frame on its own clock.
    void Advance();
    /// Shows the state at `time` seconds after the delay, and makes the calls that fall due on the way there.
    void Seek(double time);
    /// Jumps back to the start without calling anything.
    void Rewind();
    /// Makes the next run take new start values.
    virtual void Forget();
    /// Turns a speed into the seconds that the way takes from where things stand now.
    void FixDuration();

    virtual void End() { status = Status::Ended; }
    void Pause();
    bool HasEnded() const { return status == Status::Ended || (subject && !subject->Resolve()); }
    bool IsComplete() const { return _complete; }
    /// Seconds for all loops, without the delay.
    double Length() const;
    SceneId Scene() const { return _maker->Scene(); }

    double duration;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    Curve curve;
    TweenKey key;
    /// What it moves.
    std::optional<Handle> subject;
    Status status = Status::Running;
    bool bySpeed = false;
    bool relative = false;
    bool unscaled = false;
    /// A sequence drives it.
    bool nested = false;
    Callback onStart;
    Callback onUpdate;
    Callback onPause;
    Callback onComplete;

protected:
    /// Takes the start values, and answers how many units or degrees the way is long.
    virtual float Plan() { return 0; }
    /// `progress` runs from 0 to 1, eased; `lap` counts the incremental loops before this one.
    virtual void Show(double progress, int lap) = 0;
    /// Goes back to the start of a loop, as a teleport.
    virtual void Return() = 0;
    virtual void NextLap() {}

    /// False if it threw. It is taken by value, since a callback may replace itself.
    bool Call(Callback callback);

private:
    void Begin();
    void ShowInLoop(double share);
    void CrossLoops(int target);

    std::shared_ptr<Component> _maker;
    double _elapsed = 0;
    int _loop = 0;
    bool _begun = false;
    bool _complete = false;
};

/// The way that one property takes once its start value is known.
struct Course {
    /// In units or degrees.
    float length = 0;
    std::function<void(float progress)> write;
};

/// A tween of one property.
class PropertyTimeline final : public Timeline {
public:
    using Planner = std::function<Course(bool relative)>;

    PropertyTimeline(Component& maker, float seconds, Planner planner)
        : Timeline(maker, seconds), _planner(std::move(planner)) {}

private:
    float Plan() override;
    void Show(double progress, int lap) override;
    void Return() override;

    Planner _planner;
    Course _course;
};

/// A tween of a number that goes to a script's setter.
class NumberTimeline final : public Timeline {
public:
    NumberTimeline(Component& maker, float seconds, float from, float to, std::function<void(float)> set)
        : Timeline(maker, seconds), _from(from), _to(to), _set(std::move(set)) {}

private:
    float Plan() override;
    void Show(double progress, int lap) override;
    void Return() override { Show(0, 0); }
    float Last() const { return relative ? _from + _to : _to; }

    float _from;
    float _to;
    std::function<void(float)> _set;
};
