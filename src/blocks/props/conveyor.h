#pragma once

#include "engine/scene/component.h"

/// A belt that carries what lies in its trigger along that object's local x, and turns its rollers.
class Conveyor final : public Component {
public:
    /// It carries only objects with this in their name.
    std::string NameAffect = "---";
    bool IsToLeft = true;
    /// Its children are the rollers.
    Ref<SceneObject> RotationBarParent;

    /// Sets the direction. `isStay` stops the rollers, but not the carrying.
    void Rotate(bool toLeft, bool isStay);
    float RollingSpeed() const { return RollSpeed; }
    void SetRollingSpeed(float speed) { RollSpeed = speed; }

private:
    void FirstActive() override;
    void TriggerStay(Ref<Collider> other) override;

    float RollSpeed = 1;
    FIELDS(NameAffect, IsToLeft, RotationBarParent, RollSpeed)
    CALLS(SetRollingSpeed)
};
