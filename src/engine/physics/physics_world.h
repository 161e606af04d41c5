#pragma once

#include "engine/physics/joint_record.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/system.h"

/// Keeps the simulation in step with the scene: reads what scripts and tweens have changed, steps, writes the bodies'
/// poses back and has the contacts reported.
class PhysicsWorld final : public System {
public:
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(JointRecord& joint);
    void Remove(JointRecord& joint);

    /// All that are switched on, oldest first.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    /// Those of them that have a shape in the simulation.
    const std::vector<ColliderRecord*>& Shapes() const { return _shapes; }
    const std::vector<std::unique_ptr<BodyRecord>>& Bodies() const { return _bodies; }
    Simulation& GetSimulation() { return _simulation; }
    /// Of the step that is running.
    const Pace& CurrentPace() const { return _pace; }

    Event<Ref<Collider>, Ref<Collider>> contactBegan;

private:
    void BeforeStep(float seconds) override;
    void Step(float seconds) override;
    void AfterStep() override;
    void LateUpdate() override;
    void ScenesReplaced() override;

    void SetPace(float seconds);
    bool AnyParentChanged();
    void AssignColliders();
    void FindCharacters();
    void FindCarriers();

    Simulation _simulation;
    /// Parents before their children.
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<ColliderRecord*> _shapes;
    std::vector<JointRecord*> _joints;
    bool _layersRead = false;
    /// Something was added or removed, so which collider and limb belongs to what must be worked out again.
    bool _regroup = false;

    Pace _pace;
};
