#pragma once

#include "engine/scene/component.h"

/// Makes one chosen character bleed the first time that this hits it.
class ActiveBloodManually final : public Component {
    void CollisionEnter(const Collision& hit) override;

    Ref<SceneObject> _target;
    FIELDS(_target)

    bool _active = false;
};

/// On a character: shows blood at its first killing contact, and leaves the dying to others.
class AddBloodFake final : public Component {
public:
    bool IsOtherPeopleDie() const { return _isOtherPeopleDie; }
    void SetIsOtherPeopleDie(bool spilled) { _isOtherPeopleDie = spilled; }

private:
    void TriggerEnter(Ref<Collider> other) override;

    Ref<SceneObject> hip;
    FIELDS(hip)

    bool _isOtherPeopleDie = false;
};
