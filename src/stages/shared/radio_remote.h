#pragma once

#include "engine/particles/particle_system.h"
#include "engine/visual/mesh_renderer.h"

/// A radio remote shows that it is on by its lamp's colour and by the rings that it sends.
inline void ShowRemote(bool on, Ref<MeshRenderer> lamp, const Material& offLamp, const Material& onLamp,
                       Ref<ParticleSystem> signal) {
    lamp->SetMaterial(on ? onLamp : offLamp);
    if (on) {
        signal->Play();
    } else {
        signal->Stop();
    }
}
