#pragma once

#include "engine/scene/component.h"

/// On a target: notices when the breakable floor under him has gone, and kills him on a killing contact.
class BadRaycaster final : public Component {
public:
    /// Raised once.
    Event<> OnRayCastFailedCallback;

private:
    void Frame() override;
    void TriggerEnter(Ref<Collider> other) override;

    /// The body part that bleeds.
    Ref<SceneObject> _model;
    FIELDS(_model)

    bool _isProcessing = true;
};
