#pragma once

#include "blocks/characters/character.h"

/// The base of people who carry the target's marker, unless their template says otherwise.
class MarkedCharacter : public Character {
protected:
    void PlaceMarker();

private:
    bool ShouldCreateTargetIndicator = true;
    Vec3 OffsetIndicator{};
    Vec3 CustomScale{0.9f};
    FIELDS(ShouldCreateTargetIndicator, OffsetIndicator, CustomScale)
};
