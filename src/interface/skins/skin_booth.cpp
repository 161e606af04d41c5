/*
 * Dresses the figure through the catalogue's own routine, as variant 0.
 */
#include "interface/skins/skin_booth.h"

#include "interface/skins/skin_catalogue.h"

void SkinBooth::Dress(const SkinObject* skin) {
    SkinCatalogue::ApplySkin(_meshRenderer, skin, 0);
}

REGISTER_COMPONENT(SkinBooth)
