// The rule of blasts: what a fireball covers is what it does. Whoever is drawn inside one at its widest dies, or
// stands behind something solid; a charge drawn inside one goes off, is thrown or is shielded; and the reach of what
// kills agrees with the size of the fire that is drawn.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "blocks/characters/character.h"
#include "engine/assets/resources.h"
#include "engine/particles/blast.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/mesh_renderer.h"
#include "framework/layers.h"
#include "playtest/aim.h"
#include "playtest/readability.h"
#include "playtest/run_rules.h"
#include "playtest/watcher.h"

namespace {

/// The parts of an explosion that draw its ball of fire; the flash, the ring, the smoke and the sparks are not it.
const std::set<std::string> kFireParts{"Core", "Fireball"};
/// How far the drawn fire and the reach of what kills may differ, as a share of the drawn fire's radius.
constexpr float kRadiusShare = 0.2f;
/// The share of the fire's particles, nearest first, whose outer edges make its radius: a lone puff flung further
/// is not the ball.
constexpr float kFireShare = 0.9f;
/// How long after the fire is widest someone inside it must be dead, and a charge gone off, thrown or shielded.
constexpr float kMoment = 0.5f;
/// How long after a blast begins what kills may still come, in seconds: a blast kills in its first 0.3 s.
constexpr float kKillingSeconds = 0.4f;
/// What kills is measured along so many ways out from a blast's middle, in steps of so many metres, and looked for
/// at least so far out.
constexpr size_t kWays = 8;
constexpr float kReachStep = 0.1f;
constexpr float kLeastSearch = 6;
/// How far a charge must move to count as thrown, in metres.
constexpr float kThrown = 0.2f;
/// The kit pieces that are charges, and the blocks that make a piece one.
const std::set<std::string> kChargePieces{"tnt", "dynamite", "explosive_barrel"};
const std::set<std::string> kChargeKinds{"TNT", "Explosion", "ExplosionObj", "TNTSound", "Bomb"};

constexpr LayerMask kKillingLayers = LayerMask::Of(Layers::HURT_OBJECT, Layers::NEW_HURT_OBJ);

/// The names that the template gives its charges, at any depth of its objects.
void ChargeNames(const Data& objects, std::vector<std::string>& names) {
    if (!objects.IsList()) return;
    for (const Data& object : objects.Items()) {
        if (!object.IsMap()) continue;
        if (object.Has("name") && object.Has("use") && object["use"].IsScalar() &&
            kChargePieces.contains(object["use"].Text())) {
            const std::string name = object["name"].Text();
            const Data repeat = object["repeat"];
            const size_t copies = repeat.IsList() ? repeat.Size() : repeat.IsNumber() ? std::stoul(repeat.Text()) : 0;
            const size_t mark = name.find("${i}");
            if (copies == 0 || mark == std::string::npos) names.push_back(name);
            for (size_t i = 0; i < copies && mark != std::string::npos; ++i)
                names.push_back(name.substr(0, mark) + std::to_string(i) + name.substr(mark + 4));
        }
        ChargeNames(object["objects"], names);
    }
}

/// A point's distance from a blast's middle as the picture shows it, in metres at the blast's depth, and how far it
/// lies in front of or behind it.
struct Apart {
    float across = 1e9f;
    /// Of that, only sideways.
    float aside = 1e9f;
    float deep = 1e9f;
};

class BlastRule final : public RunRule {
public:
    using RunRule::RunRule;

    void FirstFrame() override {
        const Ref<SceneObject> root = StageRoot();
        if (!root) return;
        std::vector<std::string> names;
        try {
            ChargeNames(Data::Parse(_stage.text, File())["objects"], names);
        } catch (const std::exception&) {
        }
        for (const std::string& name : names) {
            if (const Ref<SceneObject> charge = Aim::Find(name)) AddCharge(charge);
        }
        for (const Ref<SceneObject> object : root->Subtree(Search::All)) {
            for (const std::shared_ptr<Component>& component : object->Components()) {
                if (kChargeKinds.contains(component->ClassName())) AddCharge(object);
            }
        }
    }

    void Look() override {
        if (Excused("blast") || !Camera::Main()) return;
        const float now = Seconds();
        std::set<uint64_t> seen;
        for (const Ref<Blast> blast : Scenes::FindAll<Blast>()) {
            const Ref<SceneObject> object = blast->Object();
            std::vector<Ref<ParticleSystem>> fire;
            for (const Ref<ParticleSystem> particles : object->GetAllInChildren<ParticleSystem>()) {
                if (kFireParts.contains(particles->Object()->Name())) fire.push_back(particles);
            }
            // A blast begins when its fire is first drawn: an explosion may stand ready, unplayed, from the start.
            if (!std::ranges::any_of(fire,
                                     [](Ref<ParticleSystem> part) { return part->IsLive() && part->Count() > 0; }))
                continue;
            seen.insert(object->Serial());
            // Burning at the look before, it is the same blast; burning again after its fire was gone, a new one.
            if (std::ranges::any_of(_blasts, [&](const Burst& burst) { return burst.object == object && burst.live; }))
                continue;
            Burst burst{.object = object, .fire = fire, .centre = object->Position(), .born = now};
            burst.name = Watcher::Describe(object);
            for (const Charge& charge : _charges)
                burst.chargesAt.push_back(charge.thing ? charge.thing->Position() : Vec3{});
            _blasts.push_back(std::move(burst));
        }
        for (Burst& burst : _blasts) {
            burst.live = burst.object && seen.contains(burst.object->Serial());
            if (!burst.decided) Follow(burst, now);
        }
        _killersBefore = KillersNow();
    }

    void AtEnd() override {
        for (Burst& burst : _blasts) {
            if (!burst.decided) Decide(burst);
        }
    }

private:
    struct Charge {
        Ref<SceneObject> thing;
        std::string name;
    };

    struct Burst {
        Ref<SceneObject> object;
        std::vector<Ref<ParticleSystem>> fire;
        Vec3 centre{};
        float born = 0;
        std::string name;
        bool live = true;
        bool decided = false;
        /// The fire's radius at its widest so far, in metres, and when.
        float widest = 0;
        float widestAt = 0;
        /// Whether it has begun to shrink.
        bool shrinking = false;
        /// How far what kills reached from its middle each way, and on average, in metres; none for a blast only for
        /// show.
        std::array<float, kWays> reaches{};
        std::optional<float> kills;
        /// The nearest that each person came to its middle while the fire grew, and where he was then.
        std::map<uint64_t, std::pair<Apart, Vec3>> people;
        /// Where each charge was as it began.
        std::vector<Vec3> chargesAt;
    };

    void AddCharge(Ref<SceneObject> thing) {
        if (std::ranges::any_of(_charges, [&](const Charge& charge) { return charge.thing == thing; })) return;
        _charges.push_back({thing, StagePath(thing)});
    }

    /// How far a point lies from the middle as drawn, with the camera where it is now.
    static Apart ApartFrom(Vec3 centre, Vec3 point) {
        const Ref<Camera> camera = Camera::Main();
        const Vec3 middle = camera->WorldToScreen(centre);
        const Vec3 right = camera->Object()->Rotation() * Vec3(1, 0, 0);
        const float perMetre = glm::length(Vec2(camera->WorldToScreen(centre + right)) - Vec2(middle));
        const Vec3 at = camera->WorldToScreen(point);
        if (perMetre <= 0) return {};
        return {glm::length(Vec2(at) - Vec2(middle)) / perMetre, std::abs(at.x - middle.x) / perMetre,
                std::abs(at.z - middle.z)};
    }

    /// The fire's radius now, in metres at the blast's depth: half its width, where the outer edges of most of its
    /// puffs lie to each side. What the heat lifts above it is smoke rising, not the reach of the blast.
    static float FireRadius(const Burst& burst) {
        DrawList list;
        for (const Ref<ParticleSystem> particles : burst.fire) {
            if (particles && particles->IsLive()) particles->Draw(list);
        }
        std::vector<float> reaches;
        for (const DrawList::Solid& solid : list.solids) {
            const Vec3 at(solid.matrix[3]);
            // A unit solid: half its largest side is how far it reaches from its own middle.
            const float half = 0.5f * std::max({glm::length(Vec3(solid.matrix[0])), glm::length(Vec3(solid.matrix[1])),
                                                glm::length(Vec3(solid.matrix[2]))});
            reaches.push_back(ApartFrom(burst.centre, at).aside + half);
        }
        if (reaches.empty()) return 0;
        std::ranges::sort(reaches);
        const size_t index = static_cast<size_t>(kFireShare * static_cast<float>(reaches.size() - 1));
        return reaches[index];
    }

    /// The killing colliders that are on now, by serial.
    static std::set<uint64_t> KillersNow() {
        std::set<uint64_t> killers;
        for (const Ref<Collider> collider : Scenes::FindAll<Collider>()) {
            if (collider->IsLive() && kKillingLayers.Has(collider->Object()->Layer()))
                killers.insert(collider->Serial());
        }
        return killers;
    }

    /// The explosion that draws fire whose part it is, if any.
    static Ref<SceneObject> FireBlastOf(Ref<SceneObject> object) {
        for (Ref<SceneObject> above = object; above; above = above->Parent()) {
            if (!above->Get<Blast>()) continue;
            for (const Ref<ParticleSystem> particles : above->GetAllInChildren<ParticleSystem>()) {
                if (kFireParts.contains(particles->Object()->Name())) return above;
            }
        }
        return {};
    }

    /// What kills that belongs to this blast: on it, on what carries it, on a blast that draws no fire of its own, or
    /// new since the look before and not another explosion's; and how far from its middle it reaches across the
    /// picture, each way.
    void MeasureKillers(Burst& burst) {
        const float search = std::max(2 * burst.widest, kLeastSearch);
        std::set<uint64_t> own;
        for (const Ref<Collider> collider : Physics::CollidersWithin(burst.centre, search, kKillingLayers)) {
            const Ref<SceneObject> object = collider->Object();
            if (!kKillingLayers.Has(object->Layer()) || PersonOf(object)) continue;
            const Ref<SceneObject> fire = FireBlastOf(object);
            if (fire && fire != burst.object && !burst.object->IsWithin(fire)) continue;
            if (object->IsWithin(burst.object) || burst.object->IsWithin(object) || object->Get<Blast>() ||
                !_killersBefore.contains(collider->Serial()))
                own.insert(collider->Serial());
        }
        if (own.empty()) return;
        // Measured at the depth of what kills, which may stand behind or before the fire that is drawn.
        Vec3 middle = burst.centre;
        float depth = 0;
        int counted = 0;
        for (const Ref<Collider> collider : Physics::CollidersWithin(burst.centre, search, kKillingLayers)) {
            if (!own.contains(collider->Serial())) continue;
            const Bounds bounds = collider->WorldBounds();
            depth += (bounds.min.z + bounds.max.z) * 0.5f;
            ++counted;
        }
        if (counted > 0) middle.z = depth / static_cast<float>(counted);
        const Quat turn = Camera::Main()->Object()->Rotation();
        const Vec3 right = turn * Vec3(1, 0, 0), up = turn * Vec3(0, 1, 0);
        for (size_t way = 0; way < kWays; ++way) {
            const float angle = 2 * glm::pi<float>() * static_cast<float>(way) / kWays;
            const Vec3 step = (std::cos(angle) * right + std::sin(angle) * up) * kReachStep;
            for (float reach = search; reach > burst.reaches[way]; reach -= kReachStep) {
                const Vec3 at = middle + step * (reach / kReachStep);
                const std::vector<Ref<Collider>> there = Physics::CollidersWithin(at, 0.01f, kKillingLayers);
                if (std::ranges::none_of(there, [&](Ref<Collider> one) { return own.contains(one->Serial()); }))
                    continue;
                burst.reaches[way] = reach;
                break;
            }
        }
        float sum = 0;
        for (const float reach : burst.reaches) sum += reach;
        burst.kills = sum / kWays;
    }

    void Follow(Burst& burst, float now) {
        if (now - burst.born <= kKillingSeconds + 1e-3f) MeasureKillers(burst);
        const float radius = burst.live ? FireRadius(burst) : 0;
        if (!burst.shrinking) {
            if (radius > burst.widest) {
                burst.widest = radius;
                burst.widestAt = now;
            } else if (burst.widest > 0) {
                burst.shrinking = true;
            }
        }
        if (!burst.shrinking || radius == burst.widest) {
            for (const Ref<Character> person : StagePeople()) {
                if (!IsLiving(person)) continue;
                const Ref<SceneObject> hips = HipOf(person->Object());
                const Vec3 at = (hips ? hips : person->Object())->Position();
                const Apart apart = ApartFrom(burst.centre, at);
                auto [entry, fresh] = burst.people.try_emplace(person->Serial(), apart, at);
                if (!fresh && apart.across < entry->second.first.across) entry->second = {apart, at};
            }
        }
        if (burst.shrinking && now - burst.widestAt >= kMoment - 1e-3f) Decide(burst);
    }

    /// Whether something solid stands between the blast's middle and that point.
    bool Shielded(const Burst& burst, Vec3 to, Ref<SceneObject> target) const {
        const Vec3 way = to - burst.centre;
        const float length = glm::length(way);
        if (length < 1e-3f) return false;
        for (const RayHit& hit : Physics::RaycastAll({burst.centre, way}, length, kSolidLayers)) {
            if (hit.collider->IsTrigger() || hit.collider->IsTapOnly()) continue;
            if (PersonOf(hit.object) || hit.object->IsWithin(burst.object)) continue;
            if (target && hit.object->IsWithin(target)) continue;
            if (kKillingLayers.Has(hit.object->Layer())) continue;
            return true;
        }
        return false;
    }

    void Decide(Burst& burst) {
        burst.decided = true;
        if (burst.widest <= 0) return;
        const std::string when = fmt::format("on route \"{}\", at {}, at {:.1f} s", _route.name, Shape(), burst.born);
        if (burst.kills && std::abs(*burst.kills - burst.widest) > kRadiusShare * burst.widest) {
            Note(File(), fmt::format("{}: the fireball of {} reaches {:.1f} m from its middle, but what kills in "
                                     "it reaches {:.1f} m on average",
                                     when, burst.name, burst.widest, *burst.kills));
        }
        for (const Ref<Character> person : StagePeople()) {
            const auto near = burst.people.find(person->Serial());
            if (near == burst.people.end() || !IsLiving(person)) continue;
            const auto& [apart, at] = near->second;
            if (apart.across >= burst.widest || apart.deep >= burst.widest) continue;
            if (Shielded(burst, at, person->Object())) continue;
            Note(File(), fmt::format("{}: {} is drawn inside the fireball of {}, {:.1f} m from its middle "
                                     "(it reaches {:.1f} m), and lives, with nothing solid between",
                                     when, RoleOf(person), burst.name, apart.across, burst.widest));
        }
        for (size_t i = 0; i < _charges.size() && i < burst.chargesAt.size(); ++i) {
            const Charge& charge = _charges[i];
            if (!charge.thing || !IsDrawn(charge.thing)) continue;
            const Apart apart = ApartFrom(burst.centre, burst.chargesAt[i]);
            if (apart.across >= burst.widest || apart.deep >= burst.widest) continue;
            if (glm::distance(charge.thing->Position(), burst.chargesAt[i]) >= kThrown) continue;
            if (Shielded(burst, burst.chargesAt[i], charge.thing)) continue;
            Note(File(), fmt::format("{}: the charge \"{}\" is drawn inside the fireball of {}, {:.1f} m from "
                                     "its middle (it reaches {:.1f} m), and neither goes off, nor is thrown, nor is "
                                     "shielded",
                                     when, charge.name, burst.name, apart.across, burst.widest));
        }
    }

    std::vector<Charge> _charges;
    std::vector<Burst> _blasts;
    std::set<uint64_t> _killersBefore;
};

}  // namespace

std::unique_ptr<RunRule> MakeBlastRule(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    return std::make_unique<BlastRule>(stage, route, screen);
}
