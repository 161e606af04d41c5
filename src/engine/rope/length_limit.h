#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

/// One row for the solver: the rope between two knots must shorten at no less than a given rate. It can only pull.
class LengthLimit final : public btTypedConstraint {
public:
    struct Knot {
        btRigidBody& body;
        btVector3 point;
        /// The way in which the rope leaves the knot.
        btVector3 pull;
    };

    /// A negative rate lets a slack rope lengthen by that much.
    LengthLimit(const Knot& a, const Knot& b, float rate, float greatestImpulse);

private:
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    Knot _a;
    Knot _b;
    float _rate;
    float _greatestImpulse;
};
