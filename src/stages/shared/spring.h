#pragma once

#include "stages/script.h"

/// A spring whose motion replays from its start each time something bounces on it.
class Spring212 final : public Component {
public:
    void Spring() {
        for (const Ref<TweenComponent> tween : activedTweens) {
            tween->PlayForward();
            tween->Rewind();
        }
    }

private:
    List<Ref<TweenComponent>> activedTweens;
    FIELDS(activedTweens)
};
