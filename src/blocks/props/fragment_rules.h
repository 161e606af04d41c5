#pragma once

#include "engine/scene/component.h"

/// Hides or freezes the fragments that land on it.
class FragmentTrigger final : public Component {
public:
    enum class HandleType { Deactive, SetKinematic, KinematicNDisableCollider };

private:
    void CollisionEnter(const Collision& hit) override;

    HandleType _handleType = HandleType::Deactive;
    FIELDS(_handleType)
};

/// Shrinks its fragment, in the stage that has a `Stage43Singleton`.
class FragmentScaleModifier final : public Component {
    void Enabled() override;

    float _desiredValue = 0.75f;
    FIELDS(_desiredValue)
};
