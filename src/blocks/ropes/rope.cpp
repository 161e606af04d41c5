#include "engine/physics/rigid_body.h"

namespace {

/// A rope that is only a model: its barrel falls when it is destroyed.
class Rope final : public Component {
    Ref<RigidBody> barelRigid;
    FIELDS(barelRigid)

    void Destroyed() override {
        if (barelRigid) barelRigid->SetKinematic(false);
    }
};

REGISTER_COMPONENT(Rope)

}  // namespace
