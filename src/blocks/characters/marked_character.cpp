/*
 * Puts the marker over the character when a derived class asks for it.
 */
#include "blocks/characters/marked_character.h"

#include "blocks/characters/target_indicator.h"

void MarkedCharacter::PlaceMarker() {
    if (ShouldCreateTargetIndicator) TargetIndicator::PlaceOver(Object(), OffsetIndicator, CustomScale);
}
