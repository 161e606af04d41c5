#pragma once

#include "engine/scene/component.h"

/// The base of the stages that teach the tap, with an aim marker, an arrow and a caption on what to shoot.
class TapTutorial : public Component {
protected:
    /// Hides the three, and puts the caption in the player's language.
    void PrepareTutorial();
    /// Zooms the marker in, and then shows the arrow and the caption.
    void ShowTutorial(float zoomSeconds);
    void HideTutorial();

private:
    Ref<SceneObject> _aim;
    Ref<SceneObject> _tapText;
    Ref<SceneObject> _arrow;
    FIELDS(_aim, _tapText, _arrow)
};
