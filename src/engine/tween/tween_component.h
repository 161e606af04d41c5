#pragma once

#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

/// A motion set in a template that plays while the component is enabled, and freezes while it is not.
/// It has nothing to do with the keys of tweens made in code: "kill all" does not reach it.
class TweenComponent : public Component {
public:
    /// `Once` disables the component at the end, and then makes the end calls.
    enum class PlayStyle { Once, Loop, BackAndForth };

    /// Raised after the end calls of the template.
    Event<> Finished;

    // Both enable it and go on from where it stands.
    void PlayForward();
    void PlayBack();
    /// Goes to the start, facing forward. One that is running runs on.
    void Rewind();
    /// Rewinds and plays forward.
    void Replay();

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    PlayStyle Style() const { return _style; }
    void SetStyle(PlayStyle style) { _style = style; }
    void SetCurve(Curve curve) { _curve = std::move(curve); }
    /// Where it stands in time, from 0 to 1.
    float Share() const { return static_cast<float>(_share); }

    void Enabled() override;
    void Frame() override;

protected:
    /// Shows the value that lies `progress` of the way from the start to the end.
    virtual void Show(float progress) = 0;
    /// Makes it one plain run from the start, with no delay and no end calls, and enables it.
    void RunOnce(float seconds);

private:
    void Advance(double share);
    void Glide();
    void Finish();

    float _duration = 1;
    float _delay = 0;
    PlayStyle _style = PlayStyle::Once;
    Curve _curve;
    /// When not given: real time on interface elements, game time elsewhere.
    std::optional<bool> _unscaled;
    BoundCalls _onFinished;
    FIELDS(_duration, _delay, _style, _curve, _unscaled, _onFinished)
    CALLS(PlayForward, PlayBack, Rewind, Replay, SetDuration, SetDelay, SetStyle)

    double _share = 0;
    bool _forward = true;
    /// How much of the delay has passed in this run.
    float _waited = 0;
};

/// A tween component between two values of one type. A template that leaves out `from` or `to` means the value that
/// the object has when it is first needed.
template <class Self, class T>
class ValueTween : public TweenComponent {
public:
    /// Starts the object's component of this kind, or a new one: a single straight run from the current value.
    static Ref<Self> Begin(Ref<SceneObject> object, float seconds, T to) {
        Ref<Self> tween = object->Get<Self>();
        if (!tween || tween->IsDoomed()) tween = object->Add<Self>([](Self& added) { added.SetEnabled(false); });
        ValueTween& self = *tween;
        self.Aim(to);
        self.RunOnce(seconds);
        return tween;
    }

    T From() {
        if (!_from) _from = DefaultFrom();
        return *_from;
    }
    T To() {
        if (!_to) _to = DefaultTo();
        return *_to;
    }
    void SetFrom(T from) {
        To();
        _from = from;
    }
    void SetTo(T to) { _to = to; }

protected:
    virtual T Current() const = 0;
    virtual void Write(T value) = 0;
    virtual T DefaultFrom() { return Current(); }
    virtual T DefaultTo() { return Current(); }
    virtual void Aim(T to) {
        _from = Current();
        _to = to;
    }

    std::optional<T> _from;
    std::optional<T> _to;

private:
    void Show(float progress) final {
        const T from = From();
        const T to = To();
        if constexpr (std::is_same_v<T, Color>) {
            Write(progress == 1 ? to : Mix(from, to, progress));
        } else {
            Write(progress == 1 ? to : from + (to - from) * progress);
        }
    }

    FIELDS(_from, _to)
    CALLS(SetFrom, SetTo)
};

/// A tween component on a vector, whose end a template may also give as an offset: `by`.
template <class Self>
class VectorTween : public ValueTween<Self, Vec3> {
protected:
    Vec3 DefaultTo() override { return _by ? this->From() + *_by : this->Current(); }

private:
    std::optional<Vec3> _by;
    FIELDS(_by)
};

/// Moves its object, in its parent's space unless `world` is set.
class PositionTween final : public VectorTween<PositionTween> {
    Vec3 Current() const override;
    void Write(Vec3 value) override;
    void Aim(Vec3 to) override;

    bool _world = false;
    FIELDS(_world)
};

/// Turns its object through local angles as they are written, so 0 to 360 is a whole turn.
class RotationTween final : public VectorTween<RotationTween> {
    Vec3 Current() const override;
    void Write(Vec3 value) override;
    Vec3 DefaultFrom() override;
    void Aim(Vec3 to) override;
};

/// Scales its object.
class ScaleTween final : public VectorTween<ScaleTween> {
    Vec3 Current() const override;
    void Write(Vec3 value) override;
};

/// Tints what its object draws or, if that draws nothing, what its descendants draw.
class ColorTween final : public ValueTween<ColorTween, Color> {
    Color Current() const override;
    void Write(Color value) override;
};

/// Like `ColorTween`, for the alpha alone.
class AlphaTween final : public ValueTween<AlphaTween, float> {
    float Current() const override;
    void Write(float value) override;
};
