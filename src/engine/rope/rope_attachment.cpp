/*
 * Ties a rope's particle to a target and finds, or adds, the link and marker on the target's body.
 * Tie replaces target, offset and link together, so that IsHolding never judges a new target by an
 * old link.
 */
#include "engine/rope/rope_attachment.h"

#include "engine/rope/rope_solver.h"

REGISTER_COMPONENT(RopeAttachment)
REGISTER_COMPONENT(RopeLink)
REGISTER_COMPONENT(RopeCollider)
REGISTER_COMPONENT(RopeSolver)

namespace {

/// On the target, or else anywhere on its body.
Ref<RopeLink> FindLink(Ref<SceneObject> target, Ref<RigidBody> body) {
    if (const Ref<RopeLink> own = target->Get<RopeLink>(); own || !body) return own;
    for (const Ref<RopeLink> link : body->Object()->GetAllInChildren<RopeLink>(Search::All)) {
        if (link->Object()->GetInParents<RigidBody>() == body) return link;
    }
    return {};
}

}  // namespace

void RopeAttachment::SetTarget(Ref<SceneObject> target) {
    // Before the first step no particle position is known, so the old knot's place serves instead.
    // With neither, the new knot lies at the target's origin.
    if (!_particlePosition && _target) _particlePosition = _target->PointToWorld(_offset);
    Tie(target, target && _particlePosition ? target->PointToLocal(*_particlePosition) : Vec3{});
}

bool RopeAttachment::IsHolding() const {
    if (!IsLive() || !IsActive(_target)) return false;
    // A recorded link that has since gone unties the rope, whereas a link that was never recorded
    // does not.
    return !_link || (*_link && (*_link)->IsEnabled() && !(*_link)->IgnoresRopes());
}

void RopeAttachment::Tie(Ref<SceneObject> target, Vec3 offset) {
    _target = target;
    _offset = offset;
    _link.reset();
    if (!target) return;
    const Ref<RigidBody> body = target->GetInParents<RigidBody>();
    if (const Ref<RopeLink> link = FindLink(target, body)) {
        _link = link;
    } else if (body) {
        _link = body->Object()->Add<RopeLink>();
    }
    if (body && !body->Get<RopeCollider>()) body->Object()->Add<RopeCollider>();
}
