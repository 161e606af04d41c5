#pragma once

#include "blocks/switches/switch_object.h"
#include "engine/rope/rope_line.h"

/// Tears the rope on its object where a shot hit the switch that stands for it.
class CutableRope final : public Component {
public:
    /// Just before the tear.
    Event<> OnCutRope;

private:
    void Enabled() override;
    void OnFire();

    Ref<SwitchObject> targetSwitcher;
    /// A shot further than this from the rope cuts nothing.
    float _minDistance = std::numeric_limits<float>::max();
    FIELDS(targetSwitcher, _minDistance)
};

/// The element nearest to a point, but never one of the two ends of a rope that has a middle.
std::optional<int> ElementToCut(Ref<RopeLine> rope, Vec3 point, float reach = std::numeric_limits<float>::max());
