/*
 * Draws wire outlines of the scene's enabled colliders straight into a bitmap. DrawColliders picks
 * a colour and a matrix for each collider and hands both to a Pen, which breaks boxes and rings
 * down into straight lines. Each line goes from local space through the main camera to picture
 * pixels, is clipped to the picture and is then stamped dot by dot. A main camera must exist
 * throughout, as each projected point asks for it again.
 */
#include "playtest/collider_overlay.h"

#include <algorithm>
#include <numbers>

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "framework/layers.h"

namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel kSolid{0, 229, 255, 255};
constexpr Pixel kKiller{255, 38, 38, 255};
constexpr Pixel kTrigger{255, 230, 0, 255};
constexpr Pixel kTapArea{255, 0, 255, 255};
/// Points nearer to the camera than this cannot be drawn.
constexpr float kNearest = 0.05f;
constexpr int kRingPoints = 32;

// The tap-only test comes first, so a tap area on a killer layer is still magenta. The layer comes
// before the trigger test for the reason given below.
Pixel ColourOf(const Collider& collider) {
    if (collider.IsTapOnly()) return kTapArea;
    // People die on touching a killer's trigger as much as its solid.
    const int layer = collider.Object()->Layer();
    if (layer == Layers::HURT_OBJECT || layer == Layers::NEW_HURT_OBJ) return kKiller;
    return collider.IsTrigger() ? kTrigger : kSolid;
}

class Pen {
public:
    // One scale, taken from the widths, serves both axes, so the picture must have the proportions
    // of the screen. A picture 540 wide of a screen 1080 wide gives 0.5.
    Pen(Bitmap& picture, Pixel colour, const Mat4& matrix)
        : _picture(picture), _colour(colour), _matrix(matrix), _scale(float(picture.width) / Screen::Size().x) {}

    /// From one local point of the collider's object to another.
    void Line(Vec3 from, Vec3 to) {
        const std::optional<Vec2> a = Project(from), b = Project(to);
        if (a && b) Stroke(*a, *b);
    }

    /// A closed ring of `radius` round `centre`, in the plane of the two axes.
    void Ring(Vec3 centre, Vec3 first, Vec3 second, float radius, float turn = 1) {
        Vec3 last = centre + first * radius;
        for (int i = 1; i <= kRingPoints; ++i) {
            // A turn of 0.5 stops at the opposite side and leaves the ring open. It still takes
            // all 32 pieces, so a half ring is drawn more finely than a full one.
            const float angle = turn * 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            const Vec3 next = centre + (first * std::cos(angle) + second * std::sin(angle)) * radius;
            Line(last, next);
            last = next;
        }
    }

    void Box(Vec3 centre, Vec3 size) {
        const Vec3 half = size / 2.0f;
        // Edges 0 to 3 run along x, 4 to 7 along y and 8 to 11 along z, and the two low bits
        // choose the corner. Edge 6 runs along y with x at plus half and z at minus half.
        for (int edge = 0; edge < 12; ++edge) {
            // Each edge runs along one axis, with the other two at either end of theirs.
            const int along = edge / 4;
            Vec3 from = -half;
            from[(along + 1) % 3] *= edge & 1 ? -1.0f : 1.0f;
            from[(along + 2) % 3] *= edge & 2 ? -1.0f : 1.0f;
            Vec3 to = from;
            to[along] = half[along];
            Line(centre + from, centre + to);
        }
    }

private:
    std::optional<Vec2> Project(Vec3 local) const {
        const Vec3 seen = Camera::Main()->WorldToScreen(Vec3(_matrix * glm::vec4(local, 1)));
        // A line with either end too near is dropped whole by Line, not cut at the limit.
        if (seen.z < kNearest) return std::nullopt;
        // Screen y grows upward while picture rows grow downward, hence the flip.
        return Vec2{seen.x * _scale, static_cast<float>(_picture.height) - seen.y * _scale};
    }

    void Stroke(Vec2 a, Vec2 b) {
        // Kept to the picture first, so that a floor that reaches far off costs nothing.
        float enter = 0, leave = 1;
        // From here on the line is a + delta * t, and enter and leave narrow the stretch of t that
        // lies inside. With a width of 100 and x going from -50 to 150, enter becomes 0.25 and
        // leave 0.745, which are x = 0 and x = 99.
        const Vec2 delta = b - a;
        const std::array<std::pair<float, float>, 4> sides{{{-delta.x, a.x},
                                                            {delta.x, float(_picture.width - 1) - a.x},
                                                            {-delta.y, a.y},
                                                            {delta.y, float(_picture.height - 1) - a.y}}};
        for (const auto& [toward, room] : sides) {
            // The line runs parallel to this side, so there is no crossing to divide for: it is
            // either wholly outside or not limited by this side.
            if (toward == 0) {
                if (room < 0) return;
                continue;
            }
            const float at = room / toward;
            if (toward < 0)
                enter = std::max(enter, at);
            else
                leave = std::min(leave, at);
        }
        if (enter > leave) return;
        const Vec2 start = a + delta * enter, end = a + delta * leave;
        // One step per pixel of the longer direction leaves no gaps. A line that shrinks to a
        // point has no steps and still gets one dot.
        const int steps = static_cast<int>(std::ceil(std::max(std::abs(end.x - start.x), std::abs(end.y - start.y))));
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = steps == 0 ? start : start + (end - start) * (static_cast<float>(i) / steps);
            Dot(static_cast<int>(point.x), static_cast<int>(point.y));
        }
    }

    /// Two pixels wide, so that it shows on a shrunk strip too.
    void Dot(int x, int y) {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                // Only the far edges need a test, for the clipping has already kept x and y from
                // going below zero.
                if (x + dx < _picture.width && y + dy < _picture.height) _picture.At(x + dx, y + dy) = _colour;
            }
        }
    }

    Bitmap& _picture;
    Pixel _colour;
    Mat4 _matrix;
    float _scale;
};

// The unit vector of the axis `turn` places further on, wrapping after the third. An axis of value
// 1 with a turn of 2 gives (1, 0, 0).
Vec3 AxisVector(ColliderAxis axis, int turn) {
    return Vec3(glm::equal(glm::ivec3(0, 1, 2), glm::ivec3((static_cast<int>(axis) + turn) % 3)));
}

void DrawRound(Pen& pen, const RoundCollider& round, bool capped) {
    const Vec3 along = AxisVector(round.Axis(), 0), first = AxisVector(round.Axis(), 1),
               second = AxisVector(round.Axis(), 2);
    const float radius = round.Radius();
    // Half the length of the straight part. With a height of 2 and a radius of 0.5 a capsule
    // reaches 0.5 and a cylinder 1. A capsule shorter than its own diameter stops at 0 and shows
    // as a ball.
    const float reach = std::max(round.Height() / 2 - (capped ? radius : 0), 0.0f);
    for (const float end : {-reach, reach}) pen.Ring(round.Centre() + along * end, first, second, radius);
    for (const Vec3 side : {first, -first, second, -second}) {
        pen.Line(round.Centre() + side * radius - along * reach, round.Centre() + side * radius + along * reach);
    }
    if (!capped) return;
    for (const float end : {-1.0f, 1.0f}) {
        // Half a ring from one side over the tip to the other; two of them, crossed, make each
        // dome.
        for (const Vec3 side : {first, second})
            pen.Ring(round.Centre() + along * reach * end, side, along * end, radius, 0.5f);
    }
}

}  // namespace

void DrawColliders(Bitmap& picture) {
    if (!Camera::Main() || picture.Empty()) return;
    for (const Ref<Collider> collider : Scenes::FindAll<Collider>()) {
        if (!collider->IsEnabled() || !collider->Object()->IsActive()) continue;
        Pen pen(picture, ColourOf(*collider), collider->Object()->DrawnMatrix());
        if (const auto* box = dynamic_cast<const BoxCollider*>(&*collider)) {
            pen.Box(box->Centre(), box->Size());
        } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&*collider)) {
            for (int turn = 0; turn < 3; ++turn) {
                // Three rings, one in each plane of two axes. The last asks for a turn of 3, which
                // wraps back to the first axis.
                pen.Ring(sphere->Centre(), AxisVector(ColliderAxis::X, turn), AxisVector(ColliderAxis::X, turn + 1),
                         sphere->Radius());
            }
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&*collider)) {
            DrawRound(pen, *capsule, true);
        } else if (const auto* cylinder = dynamic_cast<const CylinderCollider*>(&*collider)) {
            DrawRound(pen, *cylinder, false);
        } else {
            // A hull shows as the box that it fills, in the world.
            const Bounds bounds = collider->WorldBounds();
            // These bounds are already in world space, so this pen takes the identity in place of
            // the object's matrix, which would move them twice.
            Pen(picture, ColourOf(*collider), Mat4(1)).Box(bounds.Centre(), bounds.Size());
        }
    }
}
