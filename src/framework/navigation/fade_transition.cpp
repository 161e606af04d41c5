/*
 * Moves the alpha of a black cover one step each frame while a fade runs, and repaints the cover.
 * Full darkness hands control to the navigator, whose answer starts the lightening.
 */
#include "framework/navigation/fade_transition.h"

#include "engine/assets/resources.h"
#include "engine/scene/tintable.h"
#include "framework/navigation/scene_navigator.h"

void FadeTransition::FadeOut() {
    _fadeAlpha = 0;
    _status = Status::FadeOut;
}

void FadeTransition::Frame() {
    constexpr float kStep = Time::kFrame / FADE_TIME;
    if (_status == Status::FadeOut) {
        _fadeAlpha += kStep;
        if (_fadeAlpha >= 1) FadeOutEnd();
    } else if (_status == Status::FadeIn) {
        _fadeAlpha -= kStep;
        if (_fadeAlpha <= 0) FadeInEnd();
    } else {
        return;
    }
    DrawCover();
}

void FadeTransition::FadeOutEnd() {
    // Must precede the call: the navigator starts the lightening from inside it, and a later write
    // would overwrite that status.
    _status = Status::WaitFadeIn;
    Get<SceneNavigator>()->FadeOutEnd();
}

void FadeTransition::DrawCover() {
    if (!_cover) _cover = Resources::LoadTemplate("framework/fade_cover").Place(Object());
    _cover->GetInChildren<Tintable>(Search::All)->SetTint({0, 0, 0, std::clamp(_fadeAlpha, 0.0f, 1.0f)});
    _cover->SetActive(_status != Status::WaitFadeOut);
}
