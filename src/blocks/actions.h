#pragma once

#include "engine/physics/physics.h"

// The first `Win` or `Lose` ends the stage.
void Win();
void Lose();
// These count physics steps, and are dropped if the owner's object is hidden first. Of two that fall due together,
// the one that was asked for first decides.
void WinAfter(Ref<Component> owner, float seconds);
void LoseAfter(Ref<Component> owner, float seconds);
/// Neither won nor lost yet.
bool IsPlaying();

/// Takes an `AudioName`.
void PlaySound(std::string_view name);

/// Breaks an object into fragments, whether or not it was cracked in advance. An absent one is skipped.
void BurstOrExplode(Ref<SceneObject> object);

/// Where the last shot hit.
Vec3 ShotPoint();
/// What the last shot's ray meets on some layers, whatever stood in front of it on others.
std::optional<RayHit> ShotHit(LayerMask layers);
/// Where the main camera's ray through a screen point meets the upright plane at `z`.
Vec3 ScreenPointOnPlane(Vec2 point, float z);

/// Whether the object is a character's root or one of its limbs.
bool IsCharacterBody(Ref<SceneObject> object);
/// Whether the object is a piece of something that burst.
bool IsFragment(Ref<SceneObject> object);
