/*
 * The offset, target minus follower, is measured when a target is set and subtracted from the
 * target's position in each late frame.
 */
#include "blocks/movement/custom_follow.h"

REGISTER_COMPONENT(CustomFollow)

void CustomFollow::SetTargetFollow(Ref<SceneObject> target) {
    _targetFollow = target;
    // With the target at x 5 and the follower at 3 the offset is 2, so a target at 9 puts the
    // follower at 7.
    if (target) _offset = target->Position() - Object()->Position();
}

void CustomFollow::FirstActive() {
    // An offset measured by an earlier call is kept; only a target given as a field still needs
    // one.
    if (!_offset) SetTargetFollow(_targetFollow);
}

void CustomFollow::LateFrame() {
    if (_targetFollow) Object()->SetPosition(_targetFollow->Position() - *_offset);
}

void Follow(Ref<SceneObject> follower, Ref<SceneObject> target) {
    follower->Add<CustomFollow>()->SetTargetFollow(target);
}
