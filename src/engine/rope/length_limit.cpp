/*
 * Gives Bullet's solver a single row that can draw two knots together but never push them apart,
 * since its impulse has zero as its lower limit.
 */
#include "engine/rope/length_limit.h"

namespace {

void WriteRow(const LengthLimit::Knot& knot, btScalar* linear, btScalar* angular) {
    // The arm from the centre of mass makes an off-centre pull turn the body too. A zero pull
    // leaves that body out of the row.
    const btVector3 turn = (knot.point - knot.body.getCenterOfMassPosition()).cross(knot.pull);
    for (int axis = 0; axis < 3; ++axis) {
        linear[axis] = knot.pull[axis];
        angular[axis] = turn[axis];
    }
}

}  // namespace

LengthLimit::LengthLimit(const Knot& a, const Knot& b, float rate, float greatestImpulse)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a.body, b.body),
      _a(a),
      _b(b),
      _rate(rate),
      _greatestImpulse(greatestImpulse) {}

void LengthLimit::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = 1;
    info->nub = 0;
}

void LengthLimit::getInfo2(btConstraintInfo2* info) {
    WriteRow(_a, info->m_J1linearAxis, info->m_J1angularAxis);
    WriteRow(_b, info->m_J2linearAxis, info->m_J2angularAxis);
    *info->m_constraintError = _rate;
    *info->m_lowerLimit = 0;
    *info->m_upperLimit = _greatestImpulse;
}
