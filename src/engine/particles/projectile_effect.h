#pragma once

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"

/// The look of a shot: a tracer from the player's hand, and an impact where it lands. See effects/projectile.yaml.
class ProjectileEffect final : public Component {
public:
    /// Shoots along the line from the main camera through this object. Call it before what is hit reacts.
    void Fire();

private:
    Ref<ParticleSystem> _tracer;
    Template _impact;
    /// Where the tracer starts, as the camera sees it.
    Vec3 _muzzle{0.5f, -2, 5};
    /// The layers that a shot goes through.
    LayerMask _passes;
    FIELDS(_tracer, _impact, _muzzle, _passes)
    CALLS(Fire)
};
