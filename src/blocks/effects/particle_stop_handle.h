#pragma once

#include "engine/scene/component.h"

/// Tells when the particle system on its object has run out.
class ParticleStopHandle final : public Component {
public:
    Event<> OnParticleStop;

    void PlayParticle();

private:
    CALLS(PlayParticle)

    void ParticlesStopped() override;
};
