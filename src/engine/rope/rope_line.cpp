/*
 * Runs a rope from its setup in the scene through each step to the drawn line. Created makes the
 * attachments, Enabled enters the rope in the system's list, and the first call that needs the
 * course lays it out and, if no length was set, derives one. In each step the system has the ropes
 * limit their loads before the bodies move, then moves their particles and rests the loose ones on
 * nearby shapes. Drawing blends between steps, so it comes once a frame.
 */
#include "engine/rope/rope_line.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/rope/rope_course.h"
#include "engine/rope/rope_tap_area.h"
#include "engine/visual/line_renderer.h"

/// Takes the ropes through each step and frame.
class RopeSystem final : public System {
public:
    // Plain pointers, entered by Enabled and taken out by Disabled, so a rope must be disabled
    // before it is destroyed.
    std::vector<RopeLine*> ropes;

private:
    // The limits must be linked before the simulation steps, or they would miss the step whose
    // lengths they were worked out for.
    void BeforeStep(float) override {
        for (RopeLine* rope : ropes) rope->HoldLoads(PerRun<PhysicsWorld>());
    }
    void Step(float) override {
        for (RopeLine* rope : ropes) rope->MoveParticles(PerRun<PhysicsWorld>());
    }
    void LateUpdate() override {
        for (RopeLine* rope : ropes) rope->Draw();
    }
};

REGISTER_SYSTEM(RopeSystem, SystemOrder::Ropes)
REGISTER_COMPONENT(RopeLine)

namespace {

constexpr int kRopeLayer = 16;
constexpr float kUsualFreeLength = 3;

/// What a rope would be tied to: the object's solid colliders or, if it has none, its triggers.
std::vector<Ref<Collider>> CollidersToTie(Ref<SceneObject> object) {
    const Ref<RigidBody> body = object->GetInParents<RigidBody>();
    std::vector<Ref<Collider>> colliders = object->GetAllInChildren<Collider>();
    std::erase_if(colliders, [&](Ref<Collider> collider) {
        // A collider under a nested body moves with that body, so a knot placed on it would not
        // stay with the body that the rope is tied to.
        return !collider->IsEnabled() || collider->IsTapOnly() || collider.As<RopeTapArea>() ||
               collider->Body() != body;
    });
    const auto isTrigger = [](Ref<Collider> collider) { return collider->IsTrigger(); };
    if (!std::ranges::all_of(colliders, isTrigger)) std::erase_if(colliders, isTrigger);
    return colliders;
}

Vec3 MiddleOf(Ref<SceneObject> object) {
    const std::vector<Ref<Collider>> colliders = CollidersToTie(object);
    if (colliders.empty()) return object->Position();
    Bounds bounds = colliders.front()->WorldBounds();
    for (const Ref<Collider> collider : colliders) {
        bounds.Include(collider->WorldBounds().min);
        bounds.Include(collider->WorldBounds().max);
    }
    return bounds.Centre();
}

/// Where a rope that comes from `approach` and heads for the object's middle meets it. In an open bucket, that is
/// the middle itself.
Vec3 KnotOn(Ref<SceneObject> object, Vec3 approach) {
    const Vec3 middle = MiddleOf(object);
    const Ray ray{approach, Normalized(middle - approach)};
    // The search starts at the middle and shrinks to the nearest surface met, so what lies behind
    // the middle is ignored. From 10 away, a ball of radius 1 is met at 9; if nothing is met, the
    // knot is the middle.
    float distance = Distance(approach, middle);
    for (const Ref<Collider> collider : CollidersToTie(object)) {
        if (const std::optional<Collider::Meeting> meeting = collider->Meet(ray, distance))
            distance = meeting->distance;
    }
    return ray.At(distance);
}

bool BearsLooseRope(const ColliderRecord& record) {
    if (record.shape.trigger) return false;
    if (!record.body) return true;
    const Ref<RopeCollider> marker = record.body->object.Get<RopeCollider>();
    // A marker decides alone if there is one. Tie adds one to any body it ties to, so even a
    // dynamic load can bear loose rope.
    return marker ? marker->IsEnabled() : !record.body->sim.dynamic && !record.body->sim.character;
}

}  // namespace

void RopeLine::Created() {
    std::erase_if(_pulleys, [](Ref<SceneObject> pulley) { return !pulley; });
    // A knot faces the rope's next stop, which is only known for sure when there are no ties on the way.
    std::optional<Vec3> afterStart;
    if (_from && _ties.empty() && (_to || !_pulleys.empty())) {
        afterStart = _pulleys.empty() ? MiddleOf(_to) : _pulleys.front()->Position();
    }
    // The order matters: RopeCourse takes the first attachment as the start, the second as the end
    // and the rest as ties. The end also needs the start's offset to know which way to face.
    AddAttachment("Start", _from ? _from : Object(), _fromOffset, afterStart);
    const RopeAttachment& start = *_attachments.front();
    const Vec3 beforeEnd = _pulleys.empty() ? start._target->PointToWorld(start._offset) : _pulleys.back()->Position();
    AddAttachment("End", _to, _toOffset, beforeEnd);
    for (size_t i = 0; i < _ties.size(); ++i) {
        const float farAbove = 100;
        // Coming from far overhead puts the knot on top of the tied object.
        const auto above = _ties[i] ? std::optional(MiddleOf(_ties[i]) + kUp * farAbove) : std::nullopt;
        AddAttachment(fmt::format("Tie{}", i + 1), _ties[i], std::nullopt, above);
    }

    if (!Get<LineRenderer>()) Object()->Add<LineRenderer>();
    _tap = Part("Tap");
    if (!_tap->Get<RopeTapArea>()) {
        _tap->SetLayer(kRopeLayer);
        _tap->Add<RopeTapArea>()->SetShotsPass(true);
    }
}

Ref<SceneObject> RopeLine::Part(const std::string& name) const {
    for (const Ref<SceneObject> child : Object()->Children()) {
        if (child->Name() == name) return child;
    }
    return SceneObject::Create(name, Object());
}

void RopeLine::AddAttachment(const std::string& name, Ref<SceneObject> target, std::optional<Vec3> offset,
                             std::optional<Vec3> approach) {
    const Ref<SceneObject> part = Part(name);
    const Ref<RopeAttachment> attachment =
        part->Get<RopeAttachment>() ? part->Get<RopeAttachment>() : part->Add<RopeAttachment>();
    _attachments.push_back(attachment);
    // The copy of a live rope is tied already.
    if (attachment->_target) {
        // Tied again with the offset it has, because Tie also finds the link and the marker on the
        // body.
        attachment->Tie(attachment->_target, attachment->_offset);
        return;
    }
    // A given offset wins. With neither an offset nor an approach, the knot lies at the target's
    // origin.
    if (target && !offset && approach) offset = target->PointToLocal(KnotOn(target, *approach));
    attachment->Tie(target, offset.value_or(Vec3{}));
}

void RopeLine::Enabled() {
    PerRun<RopeSystem>().ropes.push_back(this);
}

void RopeLine::Disabled() {
    std::erase(PerRun<RopeSystem>().ropes, this);
    // Draw no longer runs for this rope, so its last strands would otherwise stay on show.
    if (const Ref<LineRenderer> line = Get<LineRenderer>()) line->SetStrands({});
}

// Laid out on first use, and so from where the objects are at that moment.
RopeCourse& RopeLine::Course() const {
    if (_course) return *_course;
    if (_attachments.empty()) throw std::logic_error("the rope " + Object()->Path() + " has never been shown");
    const float freeLength = _length.value_or(kUsualFreeLength);
    _course = std::make_shared<RopeCourse>(_attachments, _pulleys, Object()->Position(), freeLength, _elements);
    // A laid length of 8 with a slack of 0.05 gives 8.4. A length that was set stays as it is and
    // gets no slack.
    if (!_length) _length = _course->LaidLength() * (1 + _slack);
    return *_course;
}

RopeStrand& RopeLine::Strand() const {
    return Course().Strand();
}

std::vector<RopeLine::Element> RopeLine::Elements() const {
    std::vector<Element> elements;
    for (int i = 0; i < ElementCount(); ++i)
        elements.push_back({i, i + 1, RestLength() * Strand().ShareBetween(i, i + 1)});
    return elements;
}

int RopeLine::ElementCount() const {
    // Answers zero before there are attachments, where Course would throw, so the loops and range
    // checks built on it work at any time.
    return _attachments.empty() ? 0 : Strand().ElementCount();
}

Vec3 RopeLine::ParticlePosition(int particle) const {
    return Strand().Particles().at(particle);
}

std::optional<int> RopeLine::NearestElement(Vec3 point, float limit) const {
    std::optional<int> nearest;
    for (int i = 0; i < ElementCount(); ++i) {
        // Measures to the particles, not to the line between them. Neighbours share a particle, so
        // if particle 5 is nearest, elements 4 and 5 tie and the strict comparison keeps 4.
        const float distance = std::min(Distance(ParticlePosition(i), point), Distance(ParticlePosition(i + 1), point));
        if (distance >= limit) continue;
        nearest = i;
        limit = distance;
    }
    return nearest;
}

void RopeLine::Tear(int element) {
    if (element >= 0 && element < ElementCount()) Strand().Tear(element);
}

bool RopeLine::IsTorn(int element) const {
    return element >= 0 && element < ElementCount() && Strand().IsTorn(element);
}

bool RopeLine::IsTorn() const {
    // Asking does not lay out the course, and a rope without one has had nothing to tear.
    return _course && !Strand().IsWholeBetween(0, ElementCount());
}

Ref<RopeAttachment> RopeLine::Attachment(int index) const {
    return index >= 0 && index < std::ssize(_attachments) ? _attachments[index] : nullptr;
}

void RopeLine::Release(int attachment) {
    if (const Ref<RopeAttachment> tied = Attachment(attachment)) tied->SetEnabled(false);
}

float RopeLine::RestLength() const {
    // Called for its side effect, as building the course fills in a length that was not set.
    if (!_attachments.empty()) Course();
    return _length.value_or(0);
}

void RopeLine::SetRestLength(float length) {
    // The course comes first, or the new length would also decide how far below the last stop a
    // free end is laid.
    if (!_attachments.empty()) Course();
    _length = std::max(0.0f, length);
}

void RopeLine::SetLengthScale(float scale) {
    _lengthScale = std::max(0.0f, scale);
}

Ref<RopeSolver> RopeLine::Solver() const {
    const Ref<RopeSolver> solver = Object()->GetInParents<RopeSolver>();
    return solver ? solver : Object()->Add<RopeSolver>();
}

void RopeLine::HoldLoads(PhysicsWorld& world) {
    Course().HoldLoads(world, RestLength() * _lengthScale, _haulSpeed);
}

void RopeLine::MoveParticles(PhysicsWorld& world) {
    // Looks for a solver without adding one, unlike Solver, and falls back on the world's gravity.
    const Ref<RopeSolver> solver = Object()->GetInParents<RopeSolver>();
    const Vec3 gravity = solver ? solver->Gravity() : Physics::Gravity();
    Course().MoveParticles(world.CurrentPace().seconds, gravity, RestLength() * _lengthScale);
    if (!Strand().HasLooseParticles()) return;

    const Bounds bounds = Strand().WorldBounds();
    // Grown by 1 on each side, so a shape a little way off the strand is still tried. These bounds
    // must follow the move above, or they would describe the strand as it was.
    const Bounds near{bounds.min - 1.0f, bounds.max + 1.0f};
    const LayerMask layers{world.GetSimulation().meets[kRopeLayer]};
    for (ColliderRecord* record : world.Shapes()) {
        const Bounds solid{FromBullet(record->shape.low), FromBullet(record->shape.high)};
        if (layers.Has(record->shape.layer) && near.Overlaps(solid) && BearsLooseRope(*record))
            Strand().RestOn(*record);
    }
}

void RopeLine::Draw() {
    // Markers that point at the tap area go by its object's place.
    if (_tap) _tap->SetPosition(Course().AimPoint());
    if (const Ref<LineRenderer> line = Get<LineRenderer>()) {
        // The pins are taken from where their objects are drawn, so the rope's ends do not lag
        // behind or run ahead of them between steps.
        line->SetStrands(Strand().Pieces(Time::StepFraction(), Course().DrawnPins()));
    }
}
