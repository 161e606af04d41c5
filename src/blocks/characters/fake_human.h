#pragma once

#include "blocks/characters/ally.h"
#include "blocks/characters/enermy.h"

/// A stand-in that physics moves. It carries a living target, or else an ally, along with it.
class FakeHuman final : public Component {
    void Enabled() override;
    void FirstActive() override;
    void Frame() override;
    void CollisionEnter(const Collision& hit) override;
    void OnDead() { _isFollow = false; }
    Ref<SceneObject> Carried() const;

    Ref<Enermy> _enemy;
    Ref<Ally> _ally;
    /// It lets go on hitting something with this in its name.
    std::string _stopFollowCollideName = "NONE";
    FIELDS(_stopFollowCollideName)
    /// One of the two.
    OPTIONAL_FIELDS(_enemy, _ally)

    Vec3 _offset{};
    bool _isFollow = true;
};
