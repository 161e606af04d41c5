#pragma once

#include "engine/scene/tintable.h"
#include "engine/tween/tween_handle.h"

/// How a rotation tween reads its angles.
enum class Turn {
    /// To the angles, the shortest way about each axis.
    Shortest,
    /// To the angles through the whole difference from those in [0, 360), also beyond a full turn.
    Full,
    /// By the angles.
    AboutOwnAxes,
    AboutWorldAxes,
};

/// How far a shake strays: one number, or one for each axis.
struct ShakeStrength {
    ShakeStrength(float all) : axes(all) {}
    ShakeStrength(float x, float y, float z) : axes(x, y, z) {}
    ShakeStrength(Vec3 each) : axes(each) {}

    Vec3 axes;
};

/// A way that leads from where an object stands through some points.
struct TweenRoute {
    std::vector<Vec3> points;
    /// The points are in the space of the object's parent and not of the world.
    bool local = false;
    /// Rounds the corners.
    bool smooth = false;
    /// Comes back to where it began.
    bool closed = false;
    /// Turns the object's forward axis along the way.
    bool faceForward = false;
};

/// What `Component::Tween()` gives: `Tween().LocalRotate(hook, {0, 0, -90}, 0.25f).Eased(Ease::InSine)`.
/// A tween starts by itself at the next update. Its end value is fixed now, its start value when it begins. It ends
/// silently when what it moves is destroyed or the maker's scene unloads, but not when the maker is disabled.
class TweenMaker {
public:
    using Object = Ref<SceneObject>;

    explicit TweenMaker(Component& maker) : _maker(maker) {}

    TweenHandle Move(Object object, Vec3 to, float seconds) const;
    TweenHandle MoveX(Object object, float to, float seconds) const;
    TweenHandle MoveY(Object object, float to, float seconds) const;
    TweenHandle MoveZ(Object object, float to, float seconds) const;
    TweenHandle LocalMove(Object object, Vec3 to, float seconds) const;
    TweenHandle LocalMoveX(Object object, float to, float seconds) const;
    TweenHandle LocalMoveY(Object object, float to, float seconds) const;
    TweenHandle LocalMoveZ(Object object, float to, float seconds) const;
    /// Each of the `jumps` peaks `power` above the straight line.
    TweenHandle Jump(Object object, Vec3 to, float power, int jumps, float seconds) const;
    TweenHandle LocalJump(Object object, Vec3 to, float power, int jumps, float seconds) const;
    /// Equal times cover equal lengths of the route, before easing.
    TweenHandle Follow(Object object, TweenRoute route, float seconds) const;

    TweenHandle Rotate(Object object, Vec3 angles, float seconds, Turn turn = Turn::Shortest) const;
    TweenHandle LocalRotate(Object object, Vec3 angles, float seconds, Turn turn = Turn::Shortest) const;
    TweenHandle LookAt(Object object, Vec3 point, float seconds, Vec3 up = {0, 1, 0}) const;

    TweenHandle Scale(Object object, Vec3 to, float seconds) const;
    TweenHandle Scale(Object object, float to, float seconds) const;
    TweenHandle ScaleX(Object object, float to, float seconds) const;
    TweenHandle ScaleY(Object object, float to, float seconds) const;
    TweenHandle ScaleZ(Object object, float to, float seconds) const;

    // Shakes and punches lie on top of other motion and end where they began. `vibrato` is swings a second;
    // `randomness` is how many degrees a swing may stray from going straight back.
    TweenHandle ShakePosition(Object object, float seconds, ShakeStrength strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true) const;
    TweenHandle ShakeRotation(Object object, float seconds, ShakeStrength strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true) const;
    TweenHandle ShakeScale(Object object, float seconds, ShakeStrength strength, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true) const;
    /// `elasticity` is how far it swings back past its start, from 0 to 1.
    TweenHandle PunchPosition(Object object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
    TweenHandle PunchRotation(Object object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;
    TweenHandle PunchScale(Object object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1) const;

    // These two have the component as their key.
    TweenHandle Tint(Ref<Tintable> target, Color to, float seconds) const;
    TweenHandle Fade(Ref<Tintable> target, float alpha, float seconds) const;

    // These three have no key.
    TweenHandle Value(float from, float to, float seconds, std::function<void(float)> set) const;
    /// On game time, unless it is made `Unscaled`.
    TweenHandle DelayedCall(float seconds, TweenHandle::Callback callback) const;
    TweenSequence Sequence() const;

    void Kill(TweenKey key) const;
    void Pause(TweenKey key) const;
    void Resume(TweenKey key) const;
    bool IsRunning(TweenKey key) const;

    // These reach the tweens made by components of the caller's scene, and no others.
    void KillAll() const;
    void PauseAll() const;
    void ResumeAll() const;

private:
    Component& _maker;
};
