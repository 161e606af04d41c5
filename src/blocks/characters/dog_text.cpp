#include "blocks/characters/dog_text.h"

REGISTER_COMPONENT(DogText)

void DogText::ShowText() {
    if (++_count == 2) OnClear();
    Show(_barkingEff);
}
