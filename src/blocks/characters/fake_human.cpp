/*
 * Holds a carried character at a fixed offset from this object, rewriting its position each frame
 * until a death or a matching collision clears the shared follow flag for good.
 */
#include "blocks/characters/fake_human.h"

REGISTER_COMPONENT(FakeHuman)

void FakeHuman::Enabled() {
    if (Carried()) ListenWhileEnabled(_enemy ? _enemy->OnDead : _ally->OnDead, &FakeHuman::OnDead);
}

void FakeHuman::FirstActive() {
    if (Carried()) _offset = Carried()->Position() - Object()->Position();
}

void FakeHuman::Frame() {
    if (!_isFollow || !Carried()) return;
    const ContinuousMotion carrying;
    Carried()->SetPosition(Object()->Position() + _offset);
}

void FakeHuman::CollisionEnter(const Collision& hit) {
    // While the name is left at "NONE", no collision ends the carrying.
    if (_stopFollowCollideName != "NONE" && hit.object->NameContains(_stopFollowCollideName)) _isFollow = false;
}

Ref<SceneObject> FakeHuman::Carried() const {
    return _enemy ? Ref<SceneObject>(_enemy) : Ref<SceneObject>(_ally);
}
