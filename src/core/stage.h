#pragma once

#include "engine/scene/component.h"

/// The set-up on the root of every stage: what is cracked in advance, and how time runs before the first tap.
class Stage final : public Component {
public:
    void Created() override;
    void FirstActive() override;

    /// Cracked in advance, so that a tap or a script can burst them.
    List<Ref<SceneObject>> DestroyObjects;
    /// Killing objects that are cracked in the same way.
    List<Ref<SceneObject>> HurtObjects;
    /// Whether `TargetFragments` replaces the usual number of fragments.
    bool CustomFragment = false;
    int TargetFragments = 20;
    /// The layer that fragments are put on, if not the usual one.
    std::string FragmentLayerName;

private:
    float _TimeScaleBeforeTapToStart = 1;
    FIELDS(DestroyObjects, HurtObjects, CustomFragment, TargetFragments, FragmentLayerName, _TimeScaleBeforeTapToStart)
};
