#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_listener.h"

/// Stands for one play position in the developers' level select, and jumps to it.
class LevelSelectTile final : public Component, public UIListener {
public:
    void OnClick() override;
    void LoadScene();

    int Index = 1;

private:
    void FirstActive() override;

    Ref<UILabel> _lblDisplay;
    FIELDS(_lblDisplay)
};
