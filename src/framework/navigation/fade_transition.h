#pragma once

#include "engine/scene/component.h"

/// The black cover of a faded scene change. It runs on real time, beside the `SceneNavigator` that it reports to.
class FadeTransition final : public Component {
public:
    enum class Status { WaitFadeOut, FadeOut, WaitFadeIn, FadeIn };

    /// Real seconds in each half of a fade.
    static constexpr float FADE_TIME = 0.2f;

    /// Darkens, from clear.
    void FadeOut();
    /// Holds the cover dark, and has the navigator change the scene.
    void FadeOutEnd();
    /// Lightens, from however dark it is.
    void FadeIn() { _status = Status::FadeIn; }
    void FadeInEnd() { _status = Status::WaitFadeOut; }

    void Frame() override;

private:
    void DrawCover();

    Status _status = Status::WaitFadeOut;
    float _fadeAlpha = 0;
    Ref<SceneObject> _cover;
};
