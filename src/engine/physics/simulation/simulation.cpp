/*
 * Advances the bodies by one step and gathers the touches between their shapes. Step plans how
 * everything would travel, sweeps the shapes' bounds for candidate pairs, finds contacts, decides
 * which islands sleep, and solves the rest island by island before moving the bodies. Pairs live
 * on from step to step, matched by key, which lets the code tell a new touch from a lasting one
 * and wake bodies that lose a support. The phases must keep their order, since each reads what the
 * earlier ones left in the bodies, shapes and pairs.
 */
#include "engine/physics/simulation/simulation.h"

#include <BulletCollision/CollisionDispatch/btUnionFind.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

/// A body falls asleep when no point of it has been faster than `speed` for `seconds`.
struct Stillness {
    float speed;
    float seconds;
};
constexpr Stillness kStillBody{0.04f, 0.8f};
/// Limbs and debris would go on twitching, and nothing depends on their last finger's breadth.
constexpr Stillness kStillClutter{0.25f, 0.5f};

Stillness StillnessOf(const SimBody& body) {
    return body.debris || body.character ? kStillClutter : kStillBody;
}

// Callers pass the shape with the lower id as `a`, so two shapes have one key whichever is found
// first. Ids 2 and 5 give 2 * 2^32 + 5, and keys sort by `a` first.
uint64_t KeyOf(const SimShape& a, const SimShape& b) {
    return uint64_t{a.id} << 32 | b.id;
}

btVector3 Capped(const btVector3& vector, float most) {
    const float length = vector.length();
    return length > most ? vector * (most / length) : vector;
}

// The factors remove speed along locked axes before the length is measured, so that it does not
// use up part of the cap.
void CapSpeeds(btRigidBody& rigid) {
    rigid.setLinearVelocity(Capped(rigid.getLinearVelocity() * rigid.getLinearFactor(), Simulation::kTopSpeed));
    rigid.setAngularVelocity(Capped(rigid.getAngularVelocity() * rigid.getAngularFactor(), Simulation::kTopSpin));
}

// Gives the body the even speeds that cover the travel in `seconds`, so that the solver sees a
// moving surface and not one that jumps.
void Follow(btRigidBody& rigid, const Travel& travel, float seconds) {
    rigid.setWorldTransform(travel.from);
    rigid.setLinearVelocity(travel.shift / seconds);
    rigid.setAngularVelocity(travel.turn / seconds);
}

void WakeBodies(const Pair& pair) {
    for (const SimShape* shape : {&pair.a, &pair.b}) {
        if (pair.Moves(*shape)) shape->body->Wake();
    }
}

/// Stacks and chains need many iterations to stand still; a great heap gets fewer, so that no step is slow.
int IterationsFor(std::span<SimBody* const> bodies, size_t contactsAndJoints) {
    constexpr int kForDebris = 6;
    constexpr int kFewest = 16;
    constexpr int kMost = 150;
    constexpr size_t kBudget = 3000;
    // Debris is gathered in islands of its own, so the first body speaks for all. The list must
    // not be empty.
    if (bodies.front()->debris) return kForDebris;
    if (std::ranges::all_of(bodies, [](const SimBody* body) { return body->character != nullptr; })) return kFewest;
    // 10 contacts would get 300 and are held to 150, 100 get 30, and 500 would get 6 and are
    // raised to 16. The caller makes sure that the divisor is not zero.
    return std::clamp(static_cast<int>(kBudget / contactsAndJoints), kFewest, kMost);
}

btContactSolverInfo SolverSettings(int iterations, float seconds, bool pushOut) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = iterations;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_warmstartingFactor = 0.9f;
    // Overlaps are undone by moving the bodies and never by speeding them up, so nothing is thrown out of a wall.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // At 0.3 about a third of an overlap is undone in each step; at 0 it stays as it is and is
    // only kept from growing.
    settings.m_erp2 = pushOut ? 0.3f : 0.0f;
    settings.m_linearSlop = 0.002f;
    settings.m_leastSquaresResidualThreshold = 1e-8f;
    return settings;
}

}  // namespace

// The list keeps a bare pointer, so the shape must stay alive until Remove. Marking it as jumped
// keeps the unset last pose out of its bounds, and marking it as changed makes sure that bounds
// are computed at all.
void Simulation::Add(SimShape& shape) {
    shape.id = _nextId++;
    shape.jumped = shape.changed = true;
    _shapes.push_back(&shape);
}

// Pairs refer to their shapes, so this must come before the shape is destroyed, and while its body
// still exists, since that may be woken too. What rested on the shape wakes and can fall. No exit
// is reported for these pairs.
void Simulation::Remove(SimShape& shape) {
    std::erase(_shapes, &shape);
    std::erase_if(_pairs, [&](const std::unique_ptr<Pair>& pair) {
        if (&pair->a != &shape && &pair->b != &shape) return false;
        if (pair->HasContacts()) WakeBodies(*pair);
        return true;
    });
}

void Simulation::Step(const Pace& pace) {
    // The touches of a step can be read until the next one begins.
    _touches.clear();
    _solved.clear();
    _standInsUsed = 0;
    for (int index = 0; SimBody * body : _bodies) {
        // The index is the body's place in the list; UpdateSleep uses it to number the islands.
        // Bodies are planned before shapes, because a shape derives its travel from its body's.
        body->index = index++;
        body->rigid.setWorldArrayIndex(body->index);
        PlanTravel(*body, pace);
    }
    for (SimShape* shape : _shapes) PlanTravel(*shape, pace);

    FindCandidates();
    UpdatePairs();
    FindContacts(pace.seconds);
    UpdateSleep(pace.seconds);
    Solve(pace.seconds);

    // Bodies move with the speeds that bring them up to each other, and only then bounce.
    for (SimBody* body : _bodies) {
        if (!body->dynamic || body->asleep) continue;
        CapSpeeds(body->rigid);
        const btRigidBody& rigid = body->rigid;
        body->travel = {rigid.getWorldTransform(), rigid.getLinearVelocity() * pace.seconds,
                        rigid.getAngularVelocity() * pace.seconds};
    }
    // The travel is already fixed here, so what Settle does to the speeds shows in the next step's
    // motion and not in this one's.
    for (Pair* pair : _solved) pair->Settle();
    for (SimBody* body : _bodies) Move(*body, pace.seconds);
    for (SimShape* shape : _shapes) {
        if (!shape->IsDynamic() || (shape->body->asleep && !shape->changed)) continue;
        shape->pose = shape->body->rigid.getWorldTransform() * shape->offset;
        shape->changed = true;
    }

    for (const std::unique_ptr<Pair>& pair : _pairs) {
        // Pairs that do not push are tested only now, with the bodies at their final places.
        if (!pair->Pushes()) pair->FindOverlap(1.05f * kTopSpeed * pace.seconds);
        if (pair->touching) Report(*pair, pair->wasTouching ? Touch::Phase::Stay : Touch::Phase::Enter);
        if (!pair->touching && pair->wasTouching) Report(*pair, Touch::Phase::Exit);
        pair->wasTouching = pair->touching;
    }
    for (SimShape* shape : _shapes) {
        shape->lastPose = shape->pose;
        shape->jumped = shape->changed = false;
    }
    // Links hold for one step and have to be given again before the next.
    _links.clear();
}

void Simulation::Accelerate(SimBody& body, float seconds) const {
    btRigidBody& rigid = body.rigid;
    const btVector3 fall = body.gravity ? gravity * seconds : btVector3(0, 0, 0);
    // Dividing, unlike subtracting a share, cannot turn the motion round however strong the drag
    // is. A speed of 10 with a drag of 2 over 0.02 seconds becomes 10 / 1.04, about 9.6.
    rigid.setLinearVelocity((rigid.getLinearVelocity() + fall) / (1 + body.drag * seconds));
    rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body.spinDrag * seconds));
    CapSpeeds(rigid);
    body.accelerated = true;
}

void Simulation::PlanTravel(SimBody& body, const Pace& pace) const {
    btRigidBody& rigid = body.rigid;
    if (!body.dynamic) {
        const btVector3 before = rigid.getCenterOfMassPosition();
        const bool wasStill = body.travel.IsStill();
        body.travel = body.guide.Advance(pace);
        // It takes two still steps in a row and an unchanged origin, so a body that was set
        // elsewhere without any speed counts as awake for that step.
        body.asleep = wasStill && body.travel.IsStill() && before == body.travel.from.getOrigin();
        Follow(rigid, body.travel, pace.seconds);
        return;
    }
    body.accelerated = false;
    if (!body.asleep) Accelerate(body, pace.seconds);
    // Gravity is already in these speeds, so contacts are looked for where the body is about to
    // go.
    body.travel = {rigid.getWorldTransform(), rigid.getLinearVelocity() * pace.seconds,
                   rigid.getAngularVelocity() * pace.seconds};
}

void Simulation::PlanTravel(SimShape& shape, const Pace& pace) const {
    if (shape.IsDynamic()) {
        // The travel must be still as well: a body that has just fallen asleep needs one more pass
        // to clear its shape's old travel and shrink the bounds.
        if (shape.body->asleep && !shape.changed && shape.travel.IsStill()) return;
        const Travel& whole = shape.body->travel;
        const btTransform from = whole.from * shape.offset;
        // A shape away from the body's centre is also carried round by the turn: 2 along x with a
        // turn of 0.1 about y adds -0.2 along z.
        shape.travel = {from, whole.shift + whole.turn.cross(from.getOrigin() - whole.from.getOrigin()), whole.turn};
        shape.pose = from;
        shape.changed = shape.changed || !shape.body->asleep;
    } else {
        const bool wasStill = shape.travel.IsStill();
        shape.travel = shape.guide.Advance(pace);
        if (wasStill && shape.travel.IsStill() && !shape.changed) return;
        shape.changed = true;
    }

    const btTransform& from = shape.travel.from;
    const float padding = kContactMargin + shape.convex->SweptByTurn(from.getBasis(), shape.travel.turn);
    const btVector3 half = shape.convex->HalfBounds(from.getBasis()) + btVector3(padding, padding, padding);
    shape.low = shape.high = from.getOrigin();
    // After a jump the last pose is left out, or the bounds would stretch over the whole way and
    // meet everything between.
    const btVector3& cameFrom = (shape.jumped ? from : shape.lastPose).getOrigin();
    for (const btVector3& centre : {from.getOrigin() + shape.travel.shift, shape.pose.getOrigin(), cameFrom}) {
        shape.low.setMin(centre);
        shape.high.setMax(centre);
    }
    shape.low -= half;
    shape.high += half;
}

// The order of the tests decides: parts of one character ignore each other even as triggers, and a
// trigger stays one whatever else it is. Debris needs a debris shape that can move, and the tests
// on carriers and links come last because they need both bodies.
Pair::Kind Simulation::KindOfPair(const SimShape& a, const SimShape& b) const {
    using Kind = Pair::Kind;
    if (a.body && b.body && a.body->character && a.body->character == b.body->character) return Kind::None;
    if (a.trigger || b.trigger) return Kind::Trigger;

    if (!a.IsDynamic() && !b.IsDynamic()) {
        const bool asked = (a.body && a.body->reportsAllCollisions) || (b.body && b.body->reportsAllCollisions);
        return asked ? Kind::Graze : Kind::None;
    }
    if (a.IsDebris() || b.IsDebris()) {
        return (a.IsDebris() && a.IsDynamic()) || (b.IsDebris() && b.IsDynamic()) ? Kind::Debris : Kind::None;
    }
    if (!a.body || !b.body) return Kind::Solid;
    if (a.body->carrier == b.body || b.body->carrier == a.body) return Kind::None;
    const bool joined = std::ranges::any_of(_links, [&](const SimLink& link) {
        return !link.collide && ((link.a == a.body && link.b == b.body) || (link.a == b.body && link.b == a.body));
    });
    return joined ? Kind::None : Kind::Solid;
}

// Sweeps along x: with the shapes sorted by their low end, the inner loop can stop at the first
// one that starts beyond the high end of `one`.
void Simulation::FindCandidates() {
    std::ranges::sort(_shapes, {}, [](const SimShape* shape) { return shape->low.x(); });
    _candidates.clear();
    for (auto first = _shapes.begin(); first != _shapes.end(); ++first) {
        SimShape* const one = *first;
        // Only the mask of the shape that comes first along x is asked, so the table has to be
        // symmetric for a pair not to depend on where its shapes stand.
        const uint32_t layers = meets[one->layer];
        if (layers == 0) continue;
        for (auto second = first + 1; second != _shapes.end() && (*second)->low.x() <= one->high.x(); ++second) {
            SimShape* const other = *second;
            // Two shapes with no body have the same one here, and are passed over as well.
            if (!(layers >> other->layer & 1) || one->body == other->body) continue;
            if (one->low.y() > other->high.y() || other->low.y() > one->high.y()) continue;
            if (one->low.z() > other->high.z() || other->low.z() > one->high.z()) continue;
            const Pair::Kind kind = KindOfPair(*one, *other);
            if (kind == Pair::Kind::None) continue;
            SimShape* const a = one->id < other->id ? one : other;
            SimShape* const b = one->id < other->id ? other : one;
            _candidates.push_back({KeyOf(*a, *b), a, b, kind});
        }
    }
    // UpdatePairs walks both lists in step and relies on this order.
    std::ranges::sort(_candidates, {}, &Candidate::key);
}

// Merges two lists sorted by key. Old keys 1, 3, 5 and candidates 1, 4, 5 keep 1 and 5, end 3 and
// create 4. The result is in key order again, ready for the next step.
void Simulation::UpdatePairs() {
    std::vector<std::unique_ptr<Pair>> pairs;
    pairs.reserve(_candidates.size());
    auto old = _pairs.begin();
    for (const Candidate& candidate : _candidates) {
        while (old != _pairs.end() && KeyOf((*old)->a, (*old)->b) < candidate.key) EndPair(**old++);
        if (old != _pairs.end() && KeyOf((*old)->a, (*old)->b) == candidate.key) {
            // Stepping on at once means that the pointer is not looked at again after it has been
            // moved from.
            std::unique_ptr<Pair>& known = *old++;
            if (known->Continues(candidate.kind)) {
                pairs.push_back(std::move(known));
                continue;
            }
            if (known->HasContacts()) WakeBodies(*known);
        }
        pairs.push_back(std::make_unique<Pair>(*candidate.a, *candidate.b, candidate.kind));
    }
    while (old != _pairs.end()) EndPair(**old++);
    _pairs = std::move(pairs);
}

void Simulation::EndPair(const Pair& pair) {
    if (pair.HasContacts()) WakeBodies(pair);
    if (pair.touching) Report(pair, Touch::Phase::Exit);
}

void Simulation::FindContacts(float seconds) {
    for (const std::unique_ptr<Pair>& pair : _pairs) {
        if (!pair->Pushes()) continue;
        const bool hadContacts = pair->HasContacts();
        pair->FindContacts(seconds);
        const bool disturbed = (pair->a.changed && !pair->Moves(pair->a)) || (pair->b.changed && !pair->Moves(pair->b));
        // A resting pair wakes its bodies when a side that it cannot move has changed; a pair
        // without contacts does so only in the step in which it loses them. This comes before
        // UpdateSleep, so that the waking counts in the same step.
        if (pair->HasContacts() ? disturbed : hadContacts) WakeBodies(*pair);
    }
}

// Bodies that touch or are joined sleep together or not at all.
void Simulation::UpdateSleep(float seconds) {
    btUnionFind islands;
    islands.reset(static_cast<int>(_bodies.size()));
    for (const std::unique_ptr<Pair>& pair : _pairs) {
        // Ground and other sides that the pair does not move are left out, or everything standing
        // on one floor would form a single island.
        if (pair->HasContacts() && pair->Moves(pair->a) && pair->Moves(pair->b)) {
            islands.unite(pair->a.body->index, pair->b.body->index);
        }
    }
    for (const SimLink& link : _links) {
        if (!link.a || !link.b) continue;
        if (link.a->dynamic && link.b->dynamic) {
            islands.unite(link.a->index, link.b->index);
        } else if (SimBody* held = link.a->dynamic ? link.a : link.b; !(held == link.a ? link.b : link.a)->asleep) {
            // What hangs on a guided body must not sleep while that body is awake.
            held->Wake();
        }
    }

    std::vector<bool> restless(_bodies.size());
    for (const SimBody* body : _bodies) {
        // One restless body keeps its island awake: three stacked bodies that have been still for
        // 0.9, 0.9 and 0.3 seconds all stay up, as the limit is 0.8.
        if (body->dynamic && body->stillSeconds < StillnessOf(*body).seconds)
            restless[islands.find(body->index)] = true;
    }
    for (SimBody* body : _bodies) {
        if (!body->dynamic) continue;
        body->island = islands.find(body->index);
        body->asleep = !restless[body->island];
        // A body that slept when travel was planned got no gravity then and gets it now; the flag
        // keeps the others from getting it twice.
        if (!body->asleep && !body->accelerated) Accelerate(*body, seconds);
        if (!body->asleep) continue;
        // This also takes back the gravity added earlier in the step, which would otherwise leave
        // a sleeping body with some speed.
        body->rigid.setLinearVelocity({0, 0, 0});
        body->rigid.setAngularVelocity({0, 0, 0});
    }
}

btRigidBody& Simulation::SolverBody(const Pair& pair, const SimShape& shape, float seconds) {
    if (pair.Moves(shape)) return shape.body->rigid;
    if (shape.travel.IsStill()) return _ground;

    if (_standInsUsed == _standIns.size()) {
        _standIns.emplace_back(0, nullptr, nullptr).setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    btRigidBody& standIn = _standIns[_standInsUsed];
    standIn.setWorldArrayIndex(static_cast<int>(_bodies.size() + _standInsUsed++));
    if (shape.IsDynamic()) {
        const btRigidBody& real = shape.body->rigid;
        // These are speeds and not distances, hence the one second.
        Follow(standIn, {real.getWorldTransform(), real.getLinearVelocity(), real.getAngularVelocity()}, 1);
    } else {
        Follow(standIn, shape.travel, seconds);
    }
    return standIn;
}

// Each island stops iterating as soon as it has converged. Debris comes last, so that it sees how the other bodies
// really move, and apart, so that not even its rounding errors reach them. Its contacts with the ground, floors and
// walls are solved after all the others, on their own, so that they have the last word: debris pressed between a
// falling body, which it cannot push back, and a floor ends inside the body, where it is hidden, and not in the floor,
// where it would be seen to fall through. So debris is never pushed out of a body, which would press it into the
// floor faster than the floor pushes it back: it is only kept from sinking deeper.
void Simulation::Solve(float seconds) {
    std::map<int, Island> islands;
    const auto islandOf = [&](const SimBody* body) -> Island* {
        if (!body || !body->dynamic || body->asleep) return nullptr;
        // The map is walked in rising order, so the largest key puts debris last.
        return &islands[body->debris ? std::numeric_limits<int>::max() : body->island];
    };
    for (SimBody* body : _bodies) {
        if (Island* island = islandOf(body)) island->bodies.push_back(body);
    }
    for (const std::unique_ptr<Pair>& pair : _pairs) {
        if (!pair->HasContacts()) continue;
        // If the pair moves both bodies, UpdateSleep has already put them in one island, so either
        // will do.
        if (Island* island = islandOf((pair->Moves(pair->a) ? pair->a : pair->b).body)) {
            island->pairs.push_back(pair.get());
        }
    }
    for (const SimLink& link : _links) {
        Island* island = islandOf(link.a);
        if (island || (island = islandOf(link.b))) island->constraints.push_back(link.constraint);
    }
    // Scenery that a tween moves presses debris as a lift does, and only still scenery has the last word: debris caught
    // between a panel that falls on it and the ground ends in the panel, not in the ground.
    Island fixed;
    if (const auto debris = islands.find(std::numeric_limits<int>::max()); debris != islands.end()) {
        std::vector<Pair*>& pairs = debris->second.pairs;
        // The partition returns its second group, the pairs with still scenery, and keeps the
        // order within both groups.
        const auto still = std::ranges::stable_partition(
            pairs, [](const Pair* pair) { return (pair->a.body && pair->b.body) || !pair->Met().travel.IsStill(); });
        fixed.bodies = debris->second.bodies;
        fixed.pairs.assign(still.begin(), still.end());
        pairs.erase(still.begin(), still.end());
    }
    for (auto& [id, island] : islands) Solve(island, seconds, id != std::numeric_limits<int>::max());
    Solve(fixed, seconds, true);
}

void Simulation::Solve(Island& island, float seconds, bool pushOut) {
    // Bodies without contacts or joints keep their speeds. This also keeps a zero count from
    // reaching IterationsFor.
    if (island.pairs.empty() && island.constraints.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (SimBody* body : island.bodies) bodies.push_back(&body->rigid);
    std::vector<btPersistentManifold*> manifolds;
    for (Pair* pair : island.pairs) {
        btRigidBody& rigidA = SolverBody(*pair, pair->a, seconds);
        btRigidBody& rigidB = SolverBody(*pair, pair->b, seconds);
        pair->manifold.setBodies(&rigidA, &rigidB);
        manifolds.push_back(&pair->manifold);
        _solved.push_back(pair);
    }
    const int iterations = IterationsFor(island.bodies, manifolds.size() + island.constraints.size());
    _solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), island.constraints.data(),
                       static_cast<int>(island.constraints.size()), SolverSettings(iterations, seconds, pushOut),
                       nullptr, nullptr);
}

void Simulation::Move(SimBody& body, float seconds) const {
    if (!body.dynamic || body.asleep) return;
    CapSpeeds(body.rigid);
    // Follows the planned travel and not the current speeds, which may have been changed by
    // Settle.
    body.rigid.setCenterOfMassTransform(body.travel.At(1));
    // An upper bound for the speed of any point: 0.02 along plus a spin of 0.1 at a reach of 0.5
    // makes 0.07, over the limit of 0.04, so the count starts again from 0.
    const float fastest = (body.travel.shift.length() + body.travel.turn.length() * body.reach) / seconds;
    body.stillSeconds = fastest < StillnessOf(body).speed ? body.stillSeconds + seconds : 0;
}

void Simulation::Report(const Pair& pair, Touch::Phase phase) {
    _touches.push_back({pair.a.collider, pair.b.collider, phase, pair.kind == Pair::Kind::Trigger, pair.point,
                        pair.normal, pair.relativeVelocity});
}
