#pragma once

#include "stages/script.h"

/// Someone to protect whom anything on the killing layer makes bleed, but only an armed one kills.
class BleedingAlly : public Enermy {
protected:
    void TriggerEnter(Ref<Collider> other) override;
};
