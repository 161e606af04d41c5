#pragma once

#include "engine/rope/rope_attachment.h"
#include "engine/rope/rope_solver.h"

class PhysicsWorld;
class RopeCourse;
class RopeStrand;

/// A rope. Its loads hang from an exact limit on the length between neighbouring attachments; light particles give it
/// its shape and its elements. It keeps its attachments on the children "Start", "End", "Tie1", "Tie2" and so on, and
/// its tap area on the child "Tap", and makes those that are missing.
class RopeLine final : public Component {
public:
    /// A piece of rope between two particles.
    struct Element {
        int particle1;
        int particle2;
        float restLength;
    };

    /// In order from the start. Torn ones stay in the list.
    std::vector<Element> Elements() const;
    int ElementCount() const;
    /// In the world.
    Vec3 ParticlePosition(int particle) const;
    /// The point half way along it, in the world.
    Vec3 Middle() const { return ParticlePosition(Elements()[ElementCount() / 2].particle1); }
    /// The first element with the particle nearest to a point, if one is nearer than `limit`.
    std::optional<int> NearestElement(Vec3 point, float limit = 1e30f) const;
    /// Parts the rope there. An index that names no element does nothing.
    void Tear(int element);
    bool IsTorn(int element) const;
    bool IsTorn() const;

    /// 0 is the start, 1 the end, and the ties follow. Absent if there is no such attachment.
    Ref<RopeAttachment> Attachment(int index) const;
    /// Switches an attachment off, if there is such a one.
    void Release(int attachment);

    /// Before the scale is applied.
    float RestLength() const;
    /// A rope made shorter hauls its load in at `haulSpeed`.
    void SetRestLength(float length);
    float LengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale);

    /// The nearest on its object or above; a rope that has none gets its own.
    Ref<RopeSolver> Solver() const;

private:
    friend class RopeSystem;

    void Created() override;
    void Enabled() override;
    void Disabled() override;

    /// Lays the rope out along its objects, the first time that anything needs it.
    RopeCourse& Course() const;
    RopeStrand& Strand() const;
    Ref<SceneObject> Part(const std::string& name) const;
    /// With no `offset` the knot is where a rope that comes from `approach` meets the target.
    void AddAttachment(const std::string& name, Ref<SceneObject> target, std::optional<Vec3> offset,
                       std::optional<Vec3> approach);
    void HoldLoads(PhysicsWorld& world);
    void MoveParticles(PhysicsWorld& world);
    void Draw();

    /// Absent: the rope's own object.
    Ref<SceneObject> _from;
    /// Absent: the end hangs free, `length` below the start.
    Ref<SceneObject> _to;
    /// In the space of `from` and of `to`. Unset: where the rope meets that object's colliders, or else its origin.
    std::optional<Vec3> _fromOffset;
    std::optional<Vec3> _toOffset;
    /// Points that it slides over, in order.
    List<Ref<SceneObject>> _pulleys;
    /// Further objects tied to it on the way.
    List<Ref<SceneObject>> _ties;
    /// Unset: just long enough, plus the share `slack`.
    mutable std::optional<float> _length;
    float _slack = 0;
    float _lengthScale = 1;
    /// Units a second.
    float _haulSpeed = 4;
    /// 0: by length.
    int _elements = 0;
    FIELDS(_fromOffset, _toOffset, _pulleys, _ties, _length, _slack, _lengthScale, _haulSpeed, _elements)
    OPTIONAL_FIELDS(_from, _to)
    CALLS(Tear, Release, SetRestLength, SetLengthScale)

    std::vector<Ref<RopeAttachment>> _attachments;
    Ref<SceneObject> _tap;
    mutable std::shared_ptr<RopeCourse> _course;
};
