// The rule of how a death reads: within a second of it the body has fallen, slumped or broken, it does not stand
// upright, and all of it happens where it is seen, not beyond an edge of the picture or hidden in water.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "blocks/characters/character.h"
#include "engine/device/device.h"
#include "engine/particles/blast.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/mesh_renderer.h"
#include "playtest/readability.h"
#include "playtest/run_rules.h"

namespace {

/// A person's head stands so far above his feet, in metres at a scale of 1, when he stands.
constexpr float kHeadOverFeet = 1.67f;
/// How far a limb must move from where it was against his hips, as a share of his standing height, for his pose to have
/// changed, all as the picture shows him.
constexpr float kPoseChange = 0.2f;
/// He stands upright if the picture shows his head this share of its standing height above his feet, no more than this
/// many degrees off the plumb line above them, and something is under his feet within this reach, at a scale of 1. A
/// body that hangs limp has nothing under it.
constexpr float kUprightShare = 0.8f;
constexpr float kUprightTilt = 25;
constexpr float kFooting = 0.3f;
/// A limb this many times further from his hips than it can be has come off: he has broken.
constexpr float kTornFactor = 1.5f;
/// His pose is measured against his pose at so many looks before his death: a blast may fling him a moment before it
/// counts him dead.
constexpr size_t kBeforeLooks = 5;
/// Seconds after a death by which it must read.
constexpr float kReadSeconds = 1;
/// Of a body in water: as opaque as this, water hides what is behind it (a pool, drawn at 0.68, is seen through); and
/// the share of him that must be seen.
constexpr float kWaterHides = 0.75f;
constexpr float kSeenInWater = 1.0f / 3;
/// How far below the water's surface his hips and his head must be for him to be under it, at a scale of 1, rather
/// than lying at its edge or with his head out.
constexpr float kUnderSurface = 0.3f;

/// The points of a person whose places make his pose, in the world and as the picture shows them.
struct Pose {
    Vec3 hips{};
    Vec3 head{};
    std::array<Vec3, 4> limbs{};  // the feet and the hands
    /// On the screen, against his hips, in the lengths that his standing height takes where his hips are: a pose that
    /// changes only along the line of sight has not changed for the player.
    Vec2 head2{};
    std::array<Vec2, 4> limbs2{};
    bool whole = false;
    bool drawn = false;
};

struct Limbs {
    Ref<SceneObject> hips, head;
    std::array<Ref<SceneObject>, 4> limbs;

    static Limbs Of(Ref<Character> person) {
        const Ref<SceneObject> root = person->Object();
        return {HipOf(root),
                root->FindDescendant("Head"),
                {root->FindDescendant("LeftFoot"), root->FindDescendant("RightFoot"), root->FindDescendant("LeftHand"),
                 root->FindDescendant("RightHand")}};
    }

    bool Complete() const {
        return hips && head && std::ranges::all_of(limbs, [](auto limb) { return bool(limb); });
    }
};

std::string Seconds1(float seconds) {
    return fmt::format("{:.1f} s", seconds);
}

/// Within a second of each death the body's pose has changed, he is not upright after it, and it happens in the
/// picture: not beyond an edge, and not under water with nothing drawn of it.
class DeathRule final : public RunRule {
public:
    using RunRule::RunRule;

    void Look() override {
        if (Excused("death_read")) return;
        const float now = Seconds();
        for (const Ref<Character> person : StagePeople()) {
            auto [found, fresh] = _people.try_emplace(person->Serial());
            Watched& watched = found->second;
            if (fresh) {
                watched.person = person;
                watched.limbs = Limbs::Of(person);
                watched.scale = person->Object()->WorldScale().y;
            }
            if (!watched.limbs.Complete() || watched.done) continue;
            const Pose pose = PoseOf(watched);
            if (!watched.dead && IsLiving(person)) {
                watched.living.push_back(pose);
                if (watched.living.size() > kBeforeLooks) watched.living.erase(watched.living.begin());
                continue;
            }
            // Dead before play began: a body laid out as part of the scene.
            if (fresh) {
                watched.done = true;
                continue;
            }
            if (!watched.dead) {
                watched.dead = true;
                watched.death = now;
                // What was made, or began, between the look before and his death marks it too.
                watched.newest = _newest;
                watched.emitting = _emitting;
                watched.before = watched.living.empty() ? pose : watched.living.front();
            }
            Follow(watched, pose, now);
        }
        _newest = NewestSerial();
        _emitting = Emitting();
    }

    void AtEnd() override {
        for (auto& [serial, watched] : _people) {
            if (watched.dead && !watched.judged) Judge(watched);
        }
    }

private:
    struct Watched {
        Ref<Character> person;
        Limbs limbs;
        float scale = 1;
        /// His poses at the last looks of his life, and the one against which his death is measured.
        std::vector<Pose> living;
        Pose before;
        bool dead = false;
        bool judged = false;
        /// Judged, and followed to the picture's edge or the end.
        bool done = false;
        float death = 0;
        /// The newest object at the look before his death.
        uint64_t newest = 0;
        /// What gave off particles at the look before his death: a fountain that plays all along marks nothing.
        std::set<uint64_t> emitting;
        /// The most that a limb has moved against his hips since, in the picture, as a share of his standing height.
        float moved = 0;
        bool broken = false;
        /// Where he went beyond an edge, and when.
        std::string beyond;
        float beyondAt = 0;
        std::string hidden;
        /// Whether a splash, a cloud or a blast has marked the place.
        bool marked = false;
        Pose last;
    };

    Pose PoseOf(const Watched& watched) const {
        Pose pose;
        pose.hips = watched.limbs.hips->Position();
        pose.head = watched.limbs.head->Position();
        for (size_t i = 0; i < pose.limbs.size(); ++i) pose.limbs[i] = watched.limbs.limbs[i]->Position();
        pose.drawn = IsDrawn(watched.person->Object());
        if (const Ref<Camera> camera = Camera::Main()) {
            const Vec2 hips = camera->WorldToScreen(pose.hips);
            const Vec2 up = camera->WorldToScreen(pose.hips + Vec3(0, kHeadOverFeet * watched.scale, 0));
            const float unit = std::max(glm::distance(hips, up), 1e-3f);
            pose.head2 = (Vec2(camera->WorldToScreen(pose.head)) - hips) / unit;
            for (size_t i = 0; i < pose.limbs.size(); ++i)
                pose.limbs2[i] = (Vec2(camera->WorldToScreen(pose.limbs[i])) - hips) / unit;
        }
        // Each limb within reach of his hips: the head by its neck, a foot by his legs, a hand by his arms.
        const float reach = kTornFactor * kHeadOverFeet * watched.scale;
        pose.whole = watched.limbs.hips->IsActive() && glm::distance(pose.head, pose.hips) < reach &&
                     std::ranges::all_of(pose.limbs, [&](Vec3 limb) { return glm::distance(limb, pose.hips) < reach; });
        return pose;
    }

    void Follow(Watched& watched, const Pose& pose, float now) {
        const bool within = now <= watched.death + kReadSeconds + 1e-3f;
        if (within) {
            if (!pose.whole || !pose.drawn) watched.broken = true;
            watched.moved = std::max(watched.moved, glm::distance(pose.head2, watched.before.head2));
            for (size_t i = 0; i < pose.limbs2.size(); ++i)
                watched.moved = std::max(watched.moved, glm::distance(pose.limbs2[i], watched.before.limbs2[i]));
            watched.last = pose;
        }
        // A splash or a cloud as he goes in marks his death, though he is hidden after.
        if (within && !watched.marked) watched.marked = Marked(pose.hips, watched.scale, watched);
        if (watched.hidden.empty() && pose.drawn && !within && !watched.marked) {
            watched.hidden = HiddenInWater(watched, pose);
            if (!watched.hidden.empty())
                Note(File(),
                     fmt::format("{}: {} dies under water with nothing drawn of it: {} after, {}", When(watched),
                                 RoleOf(watched.person), Seconds1(now - watched.death), watched.hidden));
        }
        // Where his body goes, to the end: a death read in the picture and then carried out of it is not read.
        // After the second in which it must read, a body may be thrown out past a side or the top, but it must not
        // drop out of the bottom: it falls on into what is not seen.
        if (pose.drawn && pose.whole) {
            watched.beyond = Beyond(pose);
            watched.beyondAt = now - watched.death;
            if (!within && watched.beyond != kBelow) watched.beyond.clear();
            if (!watched.beyond.empty()) {
                watched.done = true;
                Note(File(), fmt::format("{}: {} dies out of the picture: {} after, his body lies {}", When(watched),
                                         RoleOf(watched.person), Seconds1(watched.beyondAt), watched.beyond));
            }
        }
        if (!within && !watched.judged) Judge(watched);
    }

    std::string When(const Watched& watched) const {
        const std::string route = _route.name == "win" ? "" : fmt::format(" on route \"{}\"", _route.name);
        return fmt::format("at {}{}, at {}", Shape(), route, Seconds1(watched.death));
    }

    static constexpr const char* kBelow = "below the bottom edge";

    /// The edge beyond which his hips lie, if any.
    static std::string Beyond(const Pose& pose) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return {};
        const Vec2 screen = Screen::Size();
        const Vec3 at = camera->WorldToScreen(pose.hips);
        if (at.z < 0) return "behind the camera";
        if (at.y < 0) return kBelow;
        if (at.y > screen.y) return "above the top edge";
        if (at.x < 0) return "beyond the left edge";
        if (at.x > screen.x) return "beyond the right edge";
        return {};
    }

    /// What hides him, if his hips lie in a see-through volume that leaves little of him to be seen, and nothing
    /// marks the place.
    std::string HiddenInWater(const Watched& watched, const Pose& pose) const {
        const Ref<SceneObject> root = StageRoot();
        if (!root) return {};
        const Ref<SceneObject> self = watched.person->Object();
        Ref<SceneObject> water;
        for (const Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>()) {
            if (!renderer->IsLive() || renderer->Object()->IsWithin(self)) continue;
            if (!renderer->WorldBounds().Contains(pose.hips)) continue;
            // A model's parts may each have their own paint: water is the see-through part of its pool, or of the
            // setting's ground, and he must lie within that part.
            DrawList list;
            renderer->Draw(list);
            Bounds clear{Vec3(1e30f), Vec3(-1e30f)};
            for (const DrawList::Solid& solid : list.solids) {
                if (!solid.model || solid.material.invisible) continue;
                const Mesh& mesh = solid.model.GetMesh();
                for (const MeshVertex& vertex : mesh.vertices) {
                    const float alpha = solid.material.Paint(mesh.surfaces[vertex.surface]).a;
                    if (alpha >= kLeastDrawnAlpha && alpha < kOpaque)
                        clear.Include(Vec3(solid.matrix * glm::vec4(vertex.position, 1)));
                }
            }
            const bool seeThrough = clear.min.x <= clear.max.x && clear.Contains(pose.hips) &&
                                    std::max(pose.hips.y, pose.head.y) < clear.max.y - kUnderSurface * watched.scale;
            if (!seeThrough) continue;
            water = renderer->Object();
            break;
        }
        if (!water) return {};
        const Silhouette silhouette = Silhouette::Of(self, 0);
        if (silhouette.Total() == 0) return {};
        const Picture picture = Picture::Take(kWaterHides, silhouette.Cells());
        int seen = 0;
        silhouette.ForEach([&](int column, int row) {
            const Ref<SceneObject> owner = picture.At(column, row).owner;
            if (owner && owner->IsWithin(self)) ++seen;
        });
        const float share = static_cast<float>(seen) / static_cast<float>(silhouette.Total());
        if (share >= kSeenInWater) return {};
        return fmt::format("only {:.0f}% of him is seen through \"{}\"", 100 * share, StagePath(water));
    }

    /// A splash, a cloud or a blast where he is, made since he died: what was there before marks nothing of him.
    /// Of what gives off particles, that which began since.
    static bool Marked(Vec3 at, float scale, const Watched& watched) {
        const float reach = kHeadOverFeet * scale + kMarkReach;
        for (const Ref<SceneObject> root : Scenes::Roots()) {
            for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
                if (glm::distance(object->Position(), at) > reach) continue;
                const bool fresh = object->Serial() > watched.newest;
                // A splash or a spray of blood made as he dies, or a blast.
                if (fresh && (object->Get<Blast>() || (!PersonOf(object) && IsDrawn(object)))) return true;
                const Ref<ParticleSystem> particles = object->Get<ParticleSystem>();
                if (particles && particles->Count() > 0 && (fresh || !watched.emitting.contains(object->Serial())))
                    return true;
            }
        }
        return false;
    }

    /// What gives off particles now.
    static std::set<uint64_t> Emitting() {
        std::set<uint64_t> emitting;
        for (const Ref<ParticleSystem> particles : Scenes::FindAll<ParticleSystem>()) {
            if (particles->Count() > 0) emitting.insert(particles->Object()->Serial());
        }
        return emitting;
    }

    /// Whether he stands: his head high above his feet, over them, and his feet on something.
    bool Upright(const Watched& watched, const Pose& pose) const {
        const Vec3 lower = pose.limbs[0].y < pose.limbs[1].y ? pose.limbs[0] : pose.limbs[1];
        const Vec2 up = pose.head2 - (pose.limbs2[0] + pose.limbs2[1]) * 0.5f;
        if (up.y < kUprightShare) return false;
        if (glm::degrees(std::atan2(std::abs(up.x), up.y)) > kUprightTilt) return false;
        const Ref<SceneObject> self = watched.person->Object();
        const float reach = kFooting * watched.scale;
        for (const RayHit& hit :
             Physics::RaycastAll({lower + Vec3(0, reach, 0), Vec3(0, -1, 0)}, 2 * reach, LayerMask::All())) {
            if (!hit.object->IsWithin(self)) return true;
        }
        return false;
    }

    void Judge(Watched& watched) {
        watched.judged = true;
        const std::string who = RoleOf(watched.person);
        const std::string when = When(watched);
        const bool broken = watched.broken;
        if (!broken && watched.moved < kPoseChange)
            Note(File(), fmt::format("{}: {} dies and his pose does not change within {:.0f} s: in the picture no "
                                     "limb moves more than {:.0f}% of his height against his hips",
                                     when, who, kReadSeconds, 100 * watched.moved));
        else if (!broken && Upright(watched, watched.last))
            Note(File(), fmt::format("{}: {} dies and still stands upright {:.0f} s after", when, who, kReadSeconds));
    }

    std::map<uint64_t, Watched> _people;
    /// At the look before.
    uint64_t _newest = 0;
    std::set<uint64_t> _emitting;
};

}  // namespace

std::unique_ptr<RunRule> MakeDeathRule(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    return std::make_unique<DeathRule>(stage, route, screen);
}
