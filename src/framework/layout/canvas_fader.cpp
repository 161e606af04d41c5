/*
 * Moves a widget's alpha step by step to fully shown or fully clear, then switches itself off and
 * runs the caller's action. Begin reuses the target's fader, so a new fade replaces a running one,
 * whose action is dropped without being called.
 */
#include "framework/layout/canvas_fader.h"

#include "engine/ui/ui_widget.h"

REGISTER_COMPONENT(CanvasFader)

Ref<CanvasFader> CanvasFader::Begin(Ref<SceneObject> target, bool isFadeOut, float duration, bool ignoreTimeScale,
                                    std::function<void()> onFinished) {
    Ref<CanvasFader> fader = target->Get<CanvasFader>();
    if (!fader) fader = target->Add<CanvasFader>();
    fader->Play(isFadeOut, duration, ignoreTimeScale, std::move(onFinished));
    return fader;
}

void CanvasFader::Play(bool isFadeOut, float duration, bool ignoreTimeScale, std::function<void()> onFinished) {
    // A finished fade has switched the component off, so it has to be enabled again.
    SetEnabled(true);
    if (!_canvasGroup) _canvasGroup = Get<UIWidget>();
    _canvasGroup->SetAlpha(isFadeOut ? 1.0f : 0.0f);
    _duration = duration;
    _fadeState = isFadeOut ? FadeState::FadeOut : FadeState::FadeIn;
    _ignoreTimeScale = ignoreTimeScale;
    _onFinished = std::move(onFinished);
}

void CanvasFader::Frame() {
    if (_fadeState == FadeState::None) return;
    const float seconds = _ignoreTimeScale ? Time::kFrame : Time::Delta();
    // A fade of 2 seconds and a frame of 0.5 give a step of 0.25; a duration of 0 ends the fade in
    // one frame.
    const float step = _duration > 0 ? seconds / _duration : 1;
    const bool isFadeIn = _fadeState == FadeState::FadeIn;
    _canvasGroup->SetAlpha(std::clamp(_canvasGroup->Alpha() + (isFadeIn ? step : -step), 0.0f, 1.0f));
    if (_canvasGroup->Alpha() != (isFadeIn ? 1.0f : 0.0f)) return;

    // The action comes last, since it may start the next fade.
    _fadeState = FadeState::None;
    SetEnabled(false);
    // The action is taken out before it runs, so that a Play inside it can store its own.
    if (const std::function<void()> finished = std::exchange(_onFinished, {})) finished();
}
