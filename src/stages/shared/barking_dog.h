#pragma once

#include "blocks/characters/dog_text.h"
#include "stages/script.h"

/// The dog runs to a world x and barks there, with its label moved to `labelPlace`. `DogText::OnClear` follows.
inline void SendDogToBark(Ref<SceneObject> dog, float x, Ref<SceneObject> label, Ref<SceneObject> labelPlace,
                          float runSeconds = 1.3f) {
    const Ref<Animator> animator = AnimatorOf(dog);
    animator->SetBool("isRunning", true);
    animator->Tween().MoveX(dog, x, runSeconds).Linear().OnComplete([=] {
        label->SetPosition(labelPlace->Position());
        animator->SetBool("isRunning", false);
        animator->SetBool("isBarking", true);
    });
}
