#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

struct ColliderRecord;

/// The light particles that give a rope its shape. They follow what the rope is tied to, and pull on nothing.
/// Element `i` joins the particles `i` and `i + 1`.
class RopeStrand {
public:
    /// A particle that is held at a point.
    struct Pin {
        int particle;
        Vec3 point;
        /// The rope runs straight from here to the next pin.
        bool taut = false;
    };

    /// A point that loose rope runs through, as it does over a pulley.
    struct Eye {
        Vec3 point;
        /// The element that is passing. It moves on as the rope runs, and is unset once an end has slipped through.
        std::optional<int> element;
    };

    /// The elements share the rope's length in the proportions that they have here.
    explicit RopeStrand(std::vector<Vec3> particles);

    int ElementCount() const { return static_cast<int>(_torn.size()); }
    const std::vector<Vec3>& Particles() const { return _now; }
    /// The share of the rope's length that lies between two particles.
    float ShareBetween(int first, int last) const { return _along[last] - _along[first]; }
    bool IsTorn(int element) const { return _torn[element]; }
    bool IsWholeBetween(int first, int last) const;
    void Tear(int element) { _torn[element] = true; }
    Bounds WorldBounds() const;

    /// `pins` are in order along the rope.
    void Step(float seconds, Vec3 gravity, float length, std::span<const Pin> pins, std::span<Eye> eyes);
    /// Stops the particles that the last step has moved into a solid.
    void RestOn(ColliderRecord& solid);
    bool HasLooseParticles() const;
    /// The whole pieces, `fraction` of the way through the last step, and bent so as to pass through `pins`.
    std::vector<std::vector<Vec3>> Pieces(float fraction, std::span<const Pin> pins) const;

private:
    void Hold(std::span<const Pin> pins);
    void Relax(float length);
    void Thread(Eye& eye, float length);
    void KeepWithinReach(const Pin& pin, int way, float length);

    std::vector<Vec3> _now;
    std::vector<Vec3> _before;
    /// For each particle, the share of the length that lies before it.
    std::vector<float> _along;
    std::vector<bool> _held;
    std::vector<bool> _torn;
};
