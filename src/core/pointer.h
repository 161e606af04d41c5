#pragma once

#include "engine/particles/projectile_effect.h"
#include "engine/ui/ui_widget.h"

/// Turns the player's taps into shots, and triggers or bursts what they hit.
class Pointer final : public Component {
public:
    /// Fires at a screen point. The caller has checked that a shot is left.
    void ShootOnPosition(Vec3 screenPoint);

    /// Scripts that read the shot in their own `Frame` must see this frame's.
    bool GoesFirst() const override { return true; }
    void Frame() override;

    /// The layers that a shot can hit.
    LayerMask ReceivedLayer = LayerMask::All();

private:
    /// False, after the empty-magazine warning, when no shot is left.
    bool CheckMagazine();
    void ShootOnPress();
    void AimAndShootOnRelease();
    void AimProjectile();
    void Strike(Ref<SceneObject> hit);

    Ref<ProjectileEffect> projectile;
    /// The aiming marker of `TYPE_2`. Unless set, that of the heads-up display.
    Ref<UIWidget> marker;
    FIELDS(ReceivedLayer, projectile)
    OPTIONAL_FIELDS(marker)

    bool _isOnTouched = false;
    /// Game seconds since the marker was picked up.
    float _timeCount = 0;
};
