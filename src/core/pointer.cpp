/*
 * Reads the press each frame and turns it into at most one shot. Depending on the control type,
 * the shot leaves on the press or on the release after aiming; both end in `ShootOnPosition`,
 * which spends the shot, fires the effect and casts a ray. What the ray hits goes to `Strike`.
 */
#include "core/pointer.h"

#include "blocks/actions.h"
#include "blocks/switches/switch_object.h"
#include "core/game_manager.h"
#include "engine/device/input.h"
#include "engine/particles/projectile_effect.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_widget.h"
#include "engine/visual/camera.h"
#include "framework/layers.h"
#include "interface/hud/ui_manager.h"

REGISTER_COMPONENT(Pointer)

namespace {

/// How far along the shot's ray the projectile effect is put.
constexpr float kEffectDistance = 12;
/// A press that is no longer than this, in game seconds, was not meant as aiming.
constexpr float kShortestAim = 0.15f;
/// Pixels from the finger up to the marker, so that the finger does not hide it.
constexpr float kMarkerLift = 300;

}  // namespace

void Pointer::Frame() {
    // Input that the interface has taken neither shoots nor aims.
    if (UIInput::Selected() != UIInput::FallThrough()) return;
    if (GameManager::ControlType() == EControlType::TYPE_1) {
        ShootOnPress();
    } else {
        AimAndShootOnRelease();
    }
    AimProjectile();
}

bool Pointer::CheckMagazine() {
    const Ref<GameManager> game = GameManager::Instance();
    if (game->CanShoot()) return true;
    game->ShowAnimateEmptyBullet();
    return false;
}

void Pointer::ShootOnPress() {
    if (!Input::Pressed()) return;
    Log::Debug("ON Touch type 1");
    if (CheckMagazine()) ShootOnPosition({Input::Position(), 0});
}

void Pointer::AimAndShootOnRelease() {
    _timeCount += Time::Delta();
    if (Input::Pressed()) {
        // With `_isOnTouched` left false, the release of this press does not shoot.
        if (!CheckMagazine()) return;
        Log::Debug("ON Touch type 2");
        _timeCount = 0;
        _isOnTouched = true;
        if (!marker) marker = UIManager::Instance()->Maker();
        Show(marker);
    }
    if (Input::Released()) {
        // Released after 0.1 seconds, the marker only goes away and no shot is spent; after 0.2
        // the shot goes where the marker was last put, not to the finger.
        if (std::exchange(_isOnTouched, false) && _timeCount > kShortestAim) {
            ShootOnPosition({UICamera::WorldToScreen(marker->Object()->Position()), 0});
        }
        Hide(marker);
    }
    if (_isOnTouched) marker->Object()->SetPosition(UICamera::ScreenToWorld(Input::Position() + Vec2{0, kMarkerLift}));
}

void Pointer::AimProjectile() {
    const Ref<Camera> camera = GameManager::Instance()->CameraMain();
    projectile->Object()->SetRotation(LookRotation(Object()->Position() - camera->Object()->Position()));
}

void Pointer::ShootOnPosition(Vec3 screenPoint) {
    const Ref<GameManager> game = GameManager::Instance();
    // Set before `Shoot`, so that listeners to its event can read this shot's point.
    // `RayCutPosition` follows only after a hit, and keeps its old value on a miss.
    game->TouchPosition = screenPoint;
    game->Shoot();

    const Ref<Camera> camera = game->CameraMain();
    const Ray ray = camera->RayThrough(screenPoint);
    Object()->SetPosition(camera->ScreenToWorld(screenPoint, screenPoint.z) + ray.direction * kEffectDistance);
    projectile->Fire();

    if (const std::optional<RayHit> hit = Physics::CastShot(ray, kEndlessRay, ReceivedLayer)) {
        game->RayCutPosition = hit->point;
        Strike(hit->object);
    }
}

void Pointer::Strike(Ref<SceneObject> hit) {
    if (const Ref<SwitchObject> tapped = hit->GetInParents<SwitchObject>()) {
        tapped->TriggerSwitch();
        tapped->TriggerLever();
    }
    // The switch runs first and may have removed the object, so `hit` is tested only now.
    if (hit && hit->Layer() == Layers::DESTROYABLE_OBJECT) BurstOrExplode(hit);
}
