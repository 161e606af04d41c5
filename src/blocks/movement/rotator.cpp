/*
 * Turns on the right of the product, hence about local axes, renormalizing each frame against
 * rounding drift.
 */
#include "blocks/movement/rotator.h"

REGISTER_COMPONENT(Rotator)

void Rotator::Frame() {
    const ContinuousMotion spinning;
    Object()->SetLocalRotation(
        glm::normalize(Object()->LocalRotation() * FromEuler(direction * speed * Time::Delta())));
}
