/*
 * Builds a component's tween the first time something asks for it, and keeps the handle for later
 * calls. `Play`, `Pause` and `Kill` go through `Motion`, which records the object's pose and scale
 * and has the subclass's `Make` supply the tween. `Restart` drops that handle, so that a fresh
 * tween is built from the restored pose.
 */
#include "engine/tween/preset_tween.h"

TweenHandle AuthoredTween::Motion() {
    if (_motion) return *_motion;

    _home = {Object()->LocalPosition(), Object()->LocalRotation()};
    _homeScale = Object()->LocalScale();
    // With a speed set, `Make` gets it in place of the seconds, and `BySpeed` below marks it as
    // one.
    _motion = Make(_speed.value_or(_duration)).Eased(_curve).Delayed(_delay).Looped(_loops, _loopStyle).Held();
    if (_speed) _motion->BySpeed();
    _motion->OnComplete([this] { _onFinished.Invoke(); });
    return *_motion;
}

void AuthoredTween::Play() {
    Motion().Resume();
}
void AuthoredTween::Pause() {
    Motion().Pause();
}
void AuthoredTween::Kill() {
    Motion().Kill();
}

// There is a pose to restore even if no tween was made yet, since `Kill` reaches `Motion`, which
// records it. The transform goes back before `Play`, because the new tween records its home again.
void AuthoredTween::Restart() {
    Kill();
    _motion.reset();
    Object()->SetLocalPosition(_home.position);
    Object()->SetLocalRotation(_home.rotation);
    Object()->SetLocalScale(_homeScale);
    Play();
}

// A tween that exists already, even a paused one, is left as it is.
void AuthoredTween::Enabled() {
    if (_autoPlay && !_motion) Play();
}

TweenHandle PathTween::Make(float seconds) {
    TweenRoute route{_points, _local && !_through, _smooth, _closed, _faceForward};
    if (_through) {
        // The children's positions are in the world, so `_points`, `_local` and `_relative` have
        // no effect here.
        route.points.clear();
        for (const Ref<SceneObject> point : _through->Children()) route.points.push_back(point->Position());
    }
    const TweenHandle tween = Tween().Follow(Object(), std::move(route), seconds);
    return _relative && !_through ? tween.Relative() : tween;
}

TweenHandle PresetTween::Make(float seconds) {
    const TweenHandle tween = MakeKind(seconds);
    return _relative ? tween.Relative() : tween;
}

TweenHandle PresetTween::MakeKind(float seconds) {
    switch (_kind) {
        case Kind::Move: return Tween().Move(Object(), _to, seconds);
        case Kind::LocalMove: return Tween().LocalMove(Object(), _to, seconds);
        case Kind::Rotate: return Tween().Rotate(Object(), _to, seconds, _turn);
        case Kind::LocalRotate: return Tween().LocalRotate(Object(), _to, seconds, _turn);
        case Kind::Scale: return Tween().Scale(Object(), _to, seconds);
        case Kind::PunchPosition: return Tween().PunchPosition(Object(), _to, seconds, _vibrato);
        case Kind::PunchRotation: return Tween().PunchRotation(Object(), _to, seconds, _vibrato);
        case Kind::PunchScale: return Tween().PunchScale(Object(), _to, seconds, _vibrato);
        case Kind::ShakePosition: return Tween().ShakePosition(Object(), seconds, _to, _vibrato);
        case Kind::ShakeRotation: return Tween().ShakeRotation(Object(), seconds, _to, _vibrato);
        case Kind::ShakeScale: return Tween().ShakeScale(Object(), seconds, _to, _vibrato);
    }
    return {};
}

REGISTER_COMPONENT(PathTween)
REGISTER_COMPONENT(PresetTween)
