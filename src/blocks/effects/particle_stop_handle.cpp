/*
 * Starts the particle system on its object, which must have one, and passes its stopping on to
 * listeners.
 */
#include "blocks/effects/particle_stop_handle.h"

#include "engine/particles/particle_system.h"

REGISTER_COMPONENT(ParticleStopHandle)

void ParticleStopHandle::PlayParticle() {
    Get<ParticleSystem>()->Play();
}

void ParticleStopHandle::ParticlesStopped() {
    OnParticleStop();
    Log::Debug("System has stopped!");
}
