#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_listener.h"

/// Stands for one play position in the developers' level select, or for a template that no position places, and
/// jumps to it.
class LevelSelectTile final : public Component, public UIListener {
public:
    void OnClick() override;
    void LoadScene();

    int Index = 1;
    /// A template outside the play order, played at the developers' trial position; 0 for a play position.
    int OutsideStage = 0;

private:
    void FirstActive() override;

    Ref<UILabel> _lblDisplay;
    FIELDS(_lblDisplay)
};
