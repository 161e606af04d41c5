#pragma once

#include "engine/scene/component.h"

/// Settings for the ropes on its object and below it. Loads hang from an exact limit on length, so only the gravity
/// has any effect; the rest is stored.
class RopeSolver final : public Component {
public:
    enum class Constraint { Distance, Bending, ParticleCollision, Skin, Volume, Tether, Pin, Stitch, Density };
    enum class Order { Sequential, Parallel };

    struct Settings {
        bool enabled = true;
        Order order = Order::Parallel;
        int iterations = 8;
    };

    Settings& SettingsOf(Constraint constraint) { return _settings[static_cast<size_t>(constraint)]; }
    /// On the ropes themselves, not on their loads.
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }

private:
    Vec3 _gravity{0, -9.81f, 0};
    FIELDS(_gravity)

    std::array<Settings, static_cast<size_t>(Constraint::Density) + 1> _settings;
};
