#pragma once

#include "engine/scene/bound_calls.h"
#include "engine/tween/tween.h"

/// An ordinary tween of its object, described in a template and started by code. Its key is the object's transform.
class AuthoredTween : public Component {
public:
    /// Starts or resumes it. Once it has completed or been killed, only `Restart` brings it back.
    void Play();
    void Pause();
    void Kill();
    /// Puts the object back where the tween found it, and plays.
    void Restart();
    /// The tween itself, to give it a delay or callbacks or to wait for it.
    TweenHandle Motion();

    void Enabled() override;

protected:
    virtual TweenHandle Make(float seconds) = 0;

private:
    float _duration = 1;
    /// Units or degrees a second, in place of the duration.
    std::optional<float> _speed;
    float _delay = 0;
    Curve _curve;
    int _loops = 1;
    LoopStyle _loopStyle = LoopStyle::Restart;
    bool _autoPlay = false;
    BoundCalls _onFinished;
    FIELDS(_duration, _speed, _delay, _curve, _loops, _loopStyle, _autoPlay, _onFinished)
    CALLS(Play, Pause, Kill, Restart)

    std::optional<TweenHandle> _motion;
    /// Where the object was when the tween was made.
    Pose _home;
    Vec3 _homeScale{1};
};

/// Takes its object along way points.
class PathTween final : public AuthoredTween {
    TweenHandle Make(float seconds) override;

    /// In the world, unless `local` or `relative` is set.
    List<Vec3> _points;
    /// In place of `points`: the positions of this object's children.
    Ref<SceneObject> _through;
    bool _local = false;
    /// The points are offsets from where the object stands.
    bool _relative = false;
    bool _smooth = false;
    bool _closed = false;
    bool _faceForward = false;
    FIELDS(_points, _local, _relative, _smooth, _closed, _faceForward)
    OPTIONAL_FIELDS(_through)
};

/// One move, turn, scaling, punch or shake of its object.
class PresetTween final : public AuthoredTween {
public:
    enum class Kind {
        Move,
        LocalMove,
        Rotate,
        LocalRotate,
        Scale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        ShakeScale,
    };

private:
    TweenHandle Make(float seconds) override;
    TweenHandle MakeKind(float seconds);

    Kind _kind = Kind::LocalMove;
    /// The end value, or the strength of a punch or shake.
    Vec3 _to{};
    bool _relative = false;
    Turn _turn = Turn::Shortest;
    int _vibrato = 10;
    FIELDS(_kind, _to, _relative, _turn, _vibrato)
};
