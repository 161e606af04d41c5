#pragma once

#include "engine/scene/component.h"

/// The marker that points a target out until the first tap.
class TargetIndicator final : public Component {
public:
    /// Places a marker that follows the character. The first stage has none.
    static void PlaceOver(Ref<SceneObject> character, Vec3 offset, Vec3 scale);

private:
    void Enabled() override;
    void FirstActive() override;
    void TapOnObj_TTS() { Hide(Object()); }

    Ref<SceneObject> _engText;
    Ref<SceneObject> _jpText;
    FIELDS(_engText, _jpText)
};
