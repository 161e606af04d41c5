/*
 * Gives stage code short calls for ending the stage, playing sounds, breaking objects and asking
 * about the last shot. It keeps no state: the outcome, the touch position and the hit point live
 * in `GameManager`, and delayed endings go through `ExtensionComponent` with an owner.
 */
#include "blocks/actions.h"

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/fracture/fracture.h"
#include "engine/visual/camera.h"
#include "framework/audio/se_manager.h"
#include "framework/layers.h"

void Win() {
    GameManager::Instance()->SetState(EGameState::WIN);
}

void Lose() {
    GameManager::Instance()->SetState(EGameState::LOSE);
}

void WinAfter(Ref<Component> owner, float seconds) {
    ExtensionComponent::Invoke(owner, seconds, Win);
}

void LoseAfter(Ref<Component> owner, float seconds) {
    ExtensionComponent::Invoke(owner, seconds, Lose);
}

bool IsPlaying() {
    return GameManager::Instance()->State() == EGameState::RACE;
}

void PlaySound(std::string_view name) {
    SEManager::Instance()->PlaySE(name);
}

void BurstOrExplode(Ref<SceneObject> object) {
    Fracture::Burst(object, [object](float seconds) {
        // `Burst` reports a number of seconds, and only an exact zero leads to the explosion here.
        if (seconds == 0) Fracture::Explode(object);
    });
}

Vec3 ShotPoint() {
    return GameManager::Instance()->RayCutPosition;
}

std::optional<RayHit> ShotHit(LayerMask layers) {
    const Ray ray = Camera::Main()->RayThrough(Vec2(GameManager::Instance()->TouchPosition));
    // A tap area counts, and failing that so does what shots pass through, such as a plain rope.
    const std::optional<RayHit> tapped = Physics::CastShot(ray, kEndlessRay, layers);
    return tapped ? tapped : Physics::Raycast(ray, kEndlessRay, layers);
}

Vec3 ScreenPointOnPlane(Vec2 point, float z) {
    const Ray ray = Camera::Main()->RayThrough(point);
    // A ray parallel to the plane never meets it, so its origin is returned instead of dividing by
    // zero. From z = -10 with direction z = 0.5, the plane at 0 is reached at 20.
    return ray.direction.z == 0 ? ray.origin : ray.At((z - ray.origin.z) / ray.direction.z);
}

bool IsCharacterBody(Ref<SceneObject> object) {
    // An absent object gives false.
    return object && object->Layer() == Layers::ENERMY;
}

bool IsFragment(Ref<SceneObject> object) {
    return object && object->NameContains("fragment");
}
