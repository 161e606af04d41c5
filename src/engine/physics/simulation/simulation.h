#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <deque>
#include <vector>

#include "engine/physics/simulation/pair.h"

/// Two shapes that begin to touch, go on touching or part.
struct Touch {
    enum class Phase { Enter, Stay, Exit };

    Collider* a;
    Collider* b;
    Phase phase;
    bool trigger;
    btVector3 point;
    /// From B toward A.
    btVector3 normal;
    /// A's against B's.
    btVector3 relativeVelocity;
};

/// Steps bodies and shapes with Bullet's distance queries, constraints and solver. It knows nothing of the scene.
///
/// Bullet's ready-made world pairs whole bodies and only those of which one is dynamic, in an order that follows from
/// the history of its caches. The game needs a layer and a trigger flag for each collider, contacts between kinematic
/// bodies, one-way contacts for debris, and the same run after a reload. So the pairs are kept here, in order of id.
class Simulation {
public:
    static constexpr float kTopSpeed = 100;
    static constexpr float kTopSpin = 25;

    void Add(SimShape& shape);
    /// Ends its contacts with no report, and wakes what leant on it.
    void Remove(SimShape& shape);
    /// Every shape of the body must have left it by the next step.
    void Add(SimBody& body) { _bodies.push_back(&body); }
    void Remove(SimBody& body) { std::erase(_bodies, &body); }
    /// For the next step only.
    void Link(const SimLink& link) { _links.push_back(link); }
    /// What a constraint holds on to when it holds on to the world.
    btRigidBody& Ground() { return _ground; }

    void Step(const Pace& pace);
    /// Those of the last step.
    const std::vector<Touch>& Touches() const { return _touches; }

    static btVector3 UsualGravity() { return {0, -9.81f, 0}; }

    btVector3 gravity = UsualGravity();
    /// For each layer, the bits of those that it meets.
    std::array<uint32_t, 32> meets{};

private:
    struct Candidate {
        uint64_t key;
        SimShape* a;
        SimShape* b;
        Pair::Kind kind;
    };

    /// Bodies that are awake and bear on each other, with all that bears on them.
    struct Island {
        std::vector<SimBody*> bodies;
        std::vector<Pair*> pairs;
        std::vector<btTypedConstraint*> constraints;
    };

    void Accelerate(SimBody& body, float seconds) const;
    void PlanTravel(SimBody& body, const Pace& pace) const;
    void PlanTravel(SimShape& shape, const Pace& pace) const;
    Pair::Kind KindOfPair(const SimShape& a, const SimShape& b) const;
    void FindCandidates();
    void UpdatePairs();
    void EndPair(const Pair& pair);
    void FindContacts(float seconds);
    void UpdateSleep(float seconds);
    void Solve(float seconds);
    /// Overlaps are undone only if `pushOut`.
    void Solve(Island& island, float seconds, bool pushOut);
    btRigidBody& SolverBody(const Pair& pair, const SimShape& shape, float seconds);
    void Move(SimBody& body, float seconds) const;
    void Report(const Pair& pair, Touch::Phase phase);

    std::vector<SimBody*> _bodies;
    /// In order of their bounds along x.
    std::vector<SimShape*> _shapes;
    std::vector<SimLink> _links;
    std::vector<Candidate> _candidates;
    std::vector<std::unique_ptr<Pair>> _pairs;
    /// The pairs that the solver has seen in this step.
    std::vector<Pair*> _solved;
    std::vector<Touch> _touches;
    uint32_t _nextId = 0;

    btSequentialImpulseConstraintSolver _solver;
    btRigidBody _ground{0, nullptr, nullptr};
    /// Immovable bodies that lend the solver the motion of whatever pushes without being pushed.
    std::deque<btRigidBody> _standIns;
    size_t _standInsUsed = 0;
};
