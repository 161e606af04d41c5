/*
 * On first activation, sets fracture to 50 fragments with a lifetime of 5.
 */
#include "stages/numbered/stage51_singleton.h"

#include "engine/fracture/fracture.h"

REGISTER_COMPONENT(Stage51Singleton)

void Stage51Singleton::FirstActive() {
    Fracture::Settings().fragmentCount = 50;
    Fracture::Settings().lifetime = 5;
}
