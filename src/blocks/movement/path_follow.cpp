/*
 * `InitPath` builds one tween sequence from the points, and that carries the object with no work
 * per frame here. The tap event or `Active` starts it; disabling the component or `Enable(false)`
 * kills it by the scene object's key. Point positions are read once at the start, so moving a
 * point later does not bend the path.
 */
#include "blocks/movement/path_follow.h"

#include "core/tap_to_start.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(PathFollow)

void PathFollow::Enable(bool enable) {
    // One that was never enabled may still have been sent on its way.
    if (!enable) Tween().Kill(Object());
    SetEnabled(enable);
}

void PathFollow::Created() {
    if (ListPath.empty() && PathParent) UpdatePath();
}

void PathFollow::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &PathFollow::InitPath);
}

void PathFollow::Disabled() {
    Tween().Kill(Object());
}

void PathFollow::InitPath() {
    if (ListPath.empty() || Speed <= 0) return;
    std::vector<Vec3> points;
    for (const Ref<SceneObject> point : ListPath) points.push_back(point->Position());
    Object()->SetPosition(points[0]);
    if (points.size() > 1) Object()->LookAt(points[1]);
    // Adds the leg that closes the loop: three points give three legs, not two.
    if (Looping) points.push_back(points[0]);

    const TweenSequence path = Tween().Sequence().Keyed(Object());
    float total = 0;
    for (size_t index = 1; index < points.size(); ++index) {
        const float seconds = Distance(points[index - 1], points[index]) / Speed;
        // Two points in the same place leave no distance to cover and no direction to look in.
        if (seconds == 0) continue;
        path.Append(Tween().LookAt(Object(), points[index], seconds).Linear())
            .Join(Tween().Move(Object(), points[index], seconds).Linear());
        total += seconds;
    }
    // With all points in one place the sequence is empty, so there is nothing to repeat for ever
    // and no walk to show.
    if (Looping && total == 0) return;
    if (Looping) path.Looped(kEndless);
    if (const auto animator = Get<Animator>()) animator->SetFloat("Speed_f", 0.5f);
}
