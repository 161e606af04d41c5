/*
 * Both collision handlers pass the struck object to `DrawBlood` and differ only in the character
 * type they ask for.
 */
#include "blocks/hazards/hurt_object.h"

#include "blocks/actions.h"
#include "blocks/characters/ally.h"
#include "blocks/characters/enermy.h"
#include "blocks/hazards/blood.h"

REGISTER_COMPONENT(HurtObject)
REGISTER_COMPONENT(AllyHurtObject)

void HurtObject::CollisionEnter(const Collision& hit) {
    DrawBlood<Enermy>(hit.object);
}

void AllyHurtObject::CollisionEnter(const Collision& hit) {
    DrawBlood<Ally>(hit.object);
}
