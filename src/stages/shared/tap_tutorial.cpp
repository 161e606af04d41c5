/*
 * Plays the tap hint in order: all hidden, the marker zooming in, then arrow and caption once its
 * tween completes.
 */
#include "stages/shared/tap_tutorial.h"

#include "engine/tween/tween.h"
#include "engine/visual/sprite_renderer.h"
#include "framework/main_manager.h"

void TapTutorial::PrepareTutorial() {
    HideTutorial();
    if (MainManager::Instance()->IsChineseLanguage()) _tapText->Get<SpriteRenderer>()->SetSprite("tap_text_cn");
}

void TapTutorial::ShowTutorial(float zoomSeconds) {
    Show(_aim);
    // Starting at 5 makes the tween to 1 shrink it.
    _aim->SetLocalScale(Vec3(5));
    Tween().Scale(_aim, 1, zoomSeconds).Eased(Ease::InSine).OnComplete([this] {
        Show(_arrow);
        Show(_tapText);
    });
}

void TapTutorial::HideTutorial() {
    Hide(_arrow);
    Hide(_aim);
    Hide(_tapText);
}
