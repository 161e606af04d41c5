/*
 * Ties the label to the animator state in which it was shown, and hides it once the animator stops
 * or moves on.
 */
#include "blocks/characters/dog_text.h"

#include "engine/animation/animator.h"

REGISTER_COMPONENT(DogText)

void DogText::ShowText() {
    // Equality makes this fire once for each dog.
    if (++_count == 2) OnClear();
    Show(_barkingEff);
    if (const Ref<Animator> animator = Get<Animator>()) _barkState = animator->State();
}

void DogText::HideText() {
    _barkState.clear();
    Hide(_barkingEff);
}

void DogText::LateFrame() {
    if (_barkState.empty()) return;
    const Ref<Animator> animator = Get<Animator>();
    if (!animator || !animator->IsEnabled() || animator->State() != _barkState) HideText();
}
