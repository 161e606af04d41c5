/*
 * Turns a collision into one explosion, choosing the blast by what was hit; a limb is tested
 * before the names.
 */
#include "blocks/hazards/bomb.h"

#include "blocks/actions.h"
#include "blocks/hazards/blast.h"

REGISTER_COMPONENT(Bomb)

void Bomb::CollisionEnter(const Collision& hit) {
    // One step can bring it against several limbs.
    if (IsDoomed()) return;
    const bool onFloor = hit.object->NameContains("Floor");
    if (IsCharacterBody(hit.object)) {
        Explode(1, false);
    } else if (hit.object->NameContains("ExploseBomb")) {
        // The name "ExploseBomb_Floor" would report a floor and "ExploseBomb" would not; the blast
        // is the same.
        Explode(std::nullopt, onFloor);
    } else if (hit.object->NameContains("Explose_Dead")) {
        Explode(1.5f, onFloor);
    }
}

void Bomb::Explode(std::optional<float> deadlyRadius, bool onFloor) {
    if (deadlyRadius) {
        SetBlastRadius(SpawnDeadlyBlast(Object()->Position(), Object()->Parent()), *deadlyRadius);
    } else {
        SpawnBlast(Object()->Position(), Object()->Parent());
    }
    // Raised before Destroy, so that listeners can still read the bomb.
    ExploseBomb(onFloor);
    Destroy(Object());
    PlayBlastSound();
}
