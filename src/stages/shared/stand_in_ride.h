#pragma once

#include "blocks/movement/custom_follow.h"
#include "stages/script.h"

/// A rider who stands on a stand-in body: once it is let go, he keeps his height above it, wherever it falls.
struct StandInRide {
    Ref<SceneObject> rider;
    Ref<SceneObject> standIn;
    float offsetY = 0;
    bool following = false;

    /// Takes his height above the stand-in as the template places them.
    void Measure() { offsetY = rider->Position().y - standIn->Position().y; }

    /// Lets the stand-in fall, and him with it.
    void LetGo() {
        following = true;
        standIn->Get<RigidBody>()->SetKinematic(false);
    }

    /// Once a frame.
    void Follow() const {
        if (!following) return;
        const Vec3 under = standIn->Position();
        rider->SetPosition({under.x, under.y + offsetY, rider->Position().z});
    }
};
