/*
 * Plans how a tween moves, turns or shakes an object. Each public function except the two that
 * make offsets returns a planner, which reads the object's present state when it is called and
 * returns a Course: the size of the way, as a distance or in degrees, and a function that puts the
 * object at a given progress. ShakeOffsets and PunchOffsets make the list that Swinging plays
 * through OffsetAt. Following builds its line once, from corners through Rounded to Polyline, and
 * then only looks points up.
 */
#include "engine/tween/courses.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace courses {
namespace {

constexpr int kMostSwings = 1000;
constexpr int kStepsInASmoothLeg = 12;

/// Exact at both ends, and goes on beyond them.
Vec3 Between(Vec3 from, Vec3 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress), std::lerp(from.z, to.z, progress)};
}

// Gives one offset fewer than there are swings, because OffsetAt needs an extra leg to return to
// rest: 0.5 seconds at a vibrato of 10 make 5 swings and so 4 offsets. The result is at least 1,
// so callers can divide by it, and the limit is applied before the cast so that a huge product
// still fits an int.
int SwingCount(float seconds, int vibrato) {
    const float swings = seconds * static_cast<float>(vibrato);
    return swings > 2 ? static_cast<int>(std::min<float>(swings, kMostSwings)) - 1 : 1;
}

/// A Catmull-Rom spline through the corners, as a finer line.
std::vector<Vec3> Rounded(const std::vector<Vec3>& corners, bool closed) {
    const int last = static_cast<int>(corners.size()) - 1;
    // A closed line repeats its first corner at the end, so indexes wrap by last and not by the
    // size: corner(-1) is the one before the repeat. An open line repeats its end corners instead.
    // With a single corner the loop never runs, and nothing is divided by zero.
    const auto corner = [&](int i) { return corners[closed ? (i + last) % last : std::clamp(i, 0, last)]; };
    std::vector<Vec3> points;
    for (int leg = 0; leg < last; ++leg) {
        const Vec3 leaving = (corner(leg + 1) - corner(leg - 1)) / 2.0f;
        const Vec3 arriving = (corner(leg + 2) - corner(leg)) / 2.0f;
        for (int step = 0; step < kStepsInASmoothLeg; ++step) {
            const float t = static_cast<float>(step) / kStepsInASmoothLeg;
            // Zero at both ends of the leg, so the curve passes through every corner; in between
            // it adds the pull of the two tangents.
            const Vec3 bend = t * (1 - t) * ((1 - t) * leaving - t * arriving);
            points.push_back(Between(corner(leg), corner(leg + 1), t * t * (3 - 2 * t)) + bend);
        }
    }
    // Each leg stops one step short of its end, where the next leg begins, so the last corner is
    // added here. Two legs give 25 points.
    points.push_back(corners.back());
    return points;
}

/// A line through points, walked by length.
class Polyline {
public:
    // Needs at least one point. The first is met again in the loop and skipped for its zero
    // length.
    explicit Polyline(const std::vector<Vec3>& points) : _points{points.front()} {
        for (const Vec3 point : points) {
            const float leg = Distance(_points.back(), point);
            // Leaving out tiny legs keeps At from dividing by zero. The next leg is measured from
            // the last point kept, so skipped lengths are not lost.
            if (leg < 1e-5f) continue;
            _points.push_back(point);
            _reach.push_back(_reach.back() + leg);
        }
    }

    float Length() const { return _reach.back(); }

    /// The point at a share of the length, and the way that the line runs there.
    Ray At(float share) const {
        if (_points.size() < 2) return {_points.front(), Vec3{}};
        const float distance = std::clamp(share, 0.0f, 1.0f) * Length();
        // The last entry is left out of the search so that a share of 1 still finds a leg. With
        // legs of 3 and 1, _reach is 0, 3, 4: a share of 0.5 is a distance of 2, two thirds along
        // the first leg, and a share of 1 ends the second.
        const auto next = std::upper_bound(_reach.begin(), _reach.end() - 1, distance) - _reach.begin();
        const float along = (distance - _reach[next - 1]) / (_reach[next] - _reach[next - 1]);
        return {Between(_points[next - 1], _points[next], along), _points[next] - _points[next - 1]};
    }

private:
    std::vector<Vec3> _points;
    // The length of the line up to the point with the same index.
    std::vector<float> _reach{0};
};

// Scales the angles instead of blending two rotations, so that whole turns are kept: 720 degrees
// at half progress is one full turn. The turn goes to the right of the start for the object's own
// axes and to the left for the world's.
Course TurningBy(Ref<SceneObject> object, Vec3 angles, Turn turn) {
    if (turn == Turn::AboutOwnAxes) {
        return {glm::length(angles), [=, start = object->LocalRotation()](float progress) {
                    object->SetLocalRotation(start * FromEuler(angles * progress));
                }};
    }
    return {glm::length(angles), [=, start = object->Rotation()](float progress) {
                object->SetRotation(FromEuler(angles * progress) * start);
            }};
}

Vec3 OffsetAt(const std::vector<Vec3>& offsets, float progress) {
    const int count = static_cast<int>(offsets.size());
    // Only the fraction counts, so whole progress, 1 included, gives no offset. With 4 offsets
    // there are 5 legs, and a progress of 0.5 is 2.5 legs: midway between the second and third
    // offsets.
    const float swings = (progress - std::floor(progress)) * static_cast<float>(count + 1);
    const int swing = static_cast<int>(swings);
    const auto offset = [&](int i) { return i >= 0 && i < count ? offsets[i] : Vec3{}; };
    return Between(offset(swing - 1), offset(swing), Evaluate(Ease::InOutSine, swings - static_cast<float>(swing)));
}

}  // namespace

Planner Straight(Ref<SceneObject> object, TransformProperty property, Vec3 to) {
    return [=](bool relative) {
        const Vec3 start = property.Of(object);
        const Vec3 end = relative ? start + to : to;
        return Course{Distance(start, end),
                      [=](float progress) { property.Set(object, Between(start, end, progress)); }};
    };
}

Planner AlongAxis(Ref<SceneObject> object, TransformProperty property, int axis, float to) {
    return [=](bool relative) {
        const float start = property.Of(object)[axis];
        const float end = relative ? start + to : to;
        return Course{std::abs(end - start), [=](float progress) {
                          // Read afresh each time, so that the other two axes stay free for other
                          // movers.
                          Vec3 value = property.Of(object);
                          value[axis] = std::lerp(start, end, progress);
                          property.Set(object, value);
                      }};
    };
}

Planner Jumping(Ref<SceneObject> object, TransformProperty property, Vec3 to, float power, int jumps) {
    return [=](bool relative) {
        const Vec3 start = property.Of(object);
        const Vec3 end = relative ? start + to : to;
        return Course{Distance(start, end), [=](float progress) {
                          const float inJump = glm::fract(progress * static_cast<float>(std::max(1, jumps)));
                          // A parabola that is 0 at both ends of a jump and reaches power in the
                          // middle. With 2 jumps, a progress of 0.25 is the top of the first.
                          const float height = 4 * power * inJump * (1 - inJump);
                          property.Set(object, Between(start, end, progress) + kUp * height);
                      }};
    };
}

Planner Following(Ref<SceneObject> object, TweenRoute route) {
    return [object, route = std::move(route)](bool relative) {
        const TransformProperty property = route.local ? kLocalPosition : kWorldPosition;
        const Vec3 start = property.Of(object);
        std::vector<Vec3> corners{start};
        for (const Vec3 point : route.points) corners.push_back(relative ? start + point : point);
        if (route.closed) corners.push_back(start);
        // Equal neighbours would make legs without length. If just the start is left, the line is
        // a single point.
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());

        const Polyline line(route.smooth ? Rounded(corners, route.closed) : corners);
        const auto face = route.local ? &SceneObject::SetLocalRotation : &SceneObject::SetRotation;
        return Course{line.Length(), [=, faceForward = route.faceForward](float progress) {
                          const Ray here = line.At(progress);
                          property.Set(object, here.origin);
                          // A line without length has no direction to face.
                          if (faceForward && line.Length() > 0) ((*object).*face)(LookRotation(here.direction));
                      }};
    };
}

Planner Turning(Ref<SceneObject> object, TransformProperty angles, Vec3 to, Turn turn) {
    return [=](bool relative) {
        // For these two, the angles are always an amount to turn by, whether relative or not.
        if (turn == Turn::AboutOwnAxes || turn == Turn::AboutWorldAxes) return TurningBy(object, to, turn);
        if (turn == Turn::Full || relative) return Straight(object, angles, to)(relative);

        // The start is shifted by whole turns, and not the end, so that the end is exact.
        const Vec3 now = angles.Of(object);
        const Vec3 way{AngleDifference(now.x, to.x), AngleDifference(now.y, to.y), AngleDifference(now.z, to.z)};
        // From 350 to 10 with a difference of 20, the angle runs from -10 to 10.
        return Course{glm::length(way), [=](float progress) { angles.Set(object, Between(to - way, to, progress)); }};
    };
}

Planner Facing(Ref<SceneObject> object, Vec3 point, Vec3 up) {
    return [=](bool) {
        const Quat start = object->Rotation();
        const Vec3 direction = Normalized(point - object->Position());
        // An object already at the point has no direction to turn to and keeps its rotation.
        const Quat end = direction == Vec3{} ? start : LookRotation(direction, up);
        return Course{AngleBetween(start * kForward, end * kForward),
                      [=](float progress) { object->SetRotation(glm::slerp(start, end, progress)); }};
    };
}

Planner Swinging(Ref<SceneObject> object, TransformProperty property, std::vector<Vec3> offsets) {
    return [object, property, offsets = std::move(offsets)](bool) {
        const Vec3 start = property.Of(object);
        return Course{0, [=, rest = start, written = start](float progress) mutable {
                          // What others have moved it by, another shake included, is kept.
                          rest += property.Of(object) - written;
                          property.Set(object, rest + OffsetAt(offsets, progress));
                          // Read back, since a getter may not return quite what was set, and the
                          // difference would pass for someone else's movement.
                          written = property.Of(object);
                      }};
    };
}

std::vector<Vec3> ShakeOffsets(float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    RandomStream random = Random::Branch();
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float heading = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // Each swing points roughly opposite to the one before; with a randomness of 0 the shake
        // stays on one line.
        heading += 180 + random.Range(-randomness, randomness);
        const Vec3 direction = FromEuler({0, random.Range(-randomness, randomness), heading}) * kRight;
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(direction * strength * fade);
    }
    return offsets;
}

std::vector<Vec3> PunchOffsets(float seconds, Vec3 punch, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        // With 4 offsets and an elasticity of 0.5, the punch is multiplied by 1, -0.375, 0.5 and
        // -0.125. At 0 elasticity it never swings past rest.
        offsets.push_back(punch * fade * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f)));
    }
    return offsets;
}

}  // namespace courses
