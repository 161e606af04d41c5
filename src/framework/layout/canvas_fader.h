#pragma once

#include "engine/scene/component.h"

class UIWidget;

/// Fades the widget of its object, and with it everything below, in or out.
class CanvasFader final : public Component {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    /// Plays the target's fader, adding one if it has none.
    static Ref<CanvasFader> Begin(Ref<SceneObject> target, bool isFadeOut, float duration, bool ignoreTimeScale = true,
                                  std::function<void()> onFinished = {});
    /// Always starts from fully shown or fully clear.
    void Play(bool isFadeOut, float duration, bool ignoreTimeScale = true, std::function<void()> onFinished = {});

    void Frame() override;

private:
    float _duration = 0;
    bool _ignoreTimeScale = true;
    FIELDS(_duration, _ignoreTimeScale)

    Ref<UIWidget> _canvasGroup;
    FadeState _fadeState = FadeState::None;
    std::function<void()> _onFinished;
};
