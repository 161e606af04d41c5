// The rules of what moves through what, and of what stops being drawn: a person is not inside anyone or anything for
// long, nothing crosses or rests in a floor or a wall, and nothing vanishes where it is seen without a mark.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "blocks/characters/character.h"
#include "engine/device/device.h"
#include "engine/particles/blast.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "engine/visual/camera.h"
#include "engine/visual/mesh.h"
#include "engine/visual/mesh_renderer.h"
#include "playtest/readability.h"
#include "playtest/run_rules.h"
#include "playtest/watcher.h"

namespace {

/// How long he may, in seconds: a blow that goes through him for a moment is not a body passing through him.
constexpr float kLongestInside = 0.2f;
/// How far from a death the overlap that killed him may begin, in seconds.
constexpr float kKillingMoment = 0.2f;
/// How deep a body may lie in a floor or a wall: the solver's own slack and a little more.
constexpr float kFixedOverlap = 0.1f;
/// How deep into a solid's edge the middle of a body may cut on its way past: a finger's breadth.
constexpr float kSkin = 0.02f;
/// Shorter moves between two looks are a body settling, not crossing anything.
constexpr float kLeastMove = 0.02f;
/// A move between two looks that is this much faster than the body's own speed, and more, is a script's teleport.
constexpr float kTeleportFactor = 3;
constexpr float kTeleportSpeed = 3;
/// A fade, or a shrinking, of at least so many looks marks where a thing goes.
constexpr int kFadeLooks = 3;
constexpr float kFadedShare = 0.8f;
constexpr float kShrunkShare = 0.5f;

std::string PairName(const std::string& a, const std::string& b) {
    return a < b ? a + " & " + b : b + " & " + a;
}

/// Whether it is hinged in place: a lever on its mount, a door in its frame.
bool HeldInPlace(Ref<RigidBody> body) {
    return body && std::ranges::any_of(body->Object()->GetAll<Joint>(),
                                       [](Ref<Joint> joint) { return joint->IsEnabled() && !joint->Connected(); });
}

/// The object whose drawing a fixed collider stands for: its own, or the piece's that it belongs to.
bool IsDrawnSolid(Ref<SceneObject> collider) {
    if (IsDrawn(collider)) return true;
    const Ref<SceneObject> piece = PieceOf(collider);
    return piece && piece != collider && IsDrawn(piece);
}

/// The middle of what a body's solid colliders take up, which for a piece placed by its base is not its origin.
std::optional<Vec3> CentreOf(Ref<RigidBody> body) {
    Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
    for (const Ref<Collider> collider : body->Object()->GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || collider->IsTapOnly() || !collider->IsLive() || collider->Body() != body) continue;
        const Bounds own = collider->WorldBounds();
        bounds.min = glm::min(bounds.min, own.min);
        bounds.max = glm::max(bounds.max, own.max);
    }
    if (bounds.min.x > bounds.max.x) return {};
    return (bounds.min + bounds.max) * 0.5f;
}

/// Whether a point lies inside a collider by more than `depth` along `direction`, a unit vector.
bool DeepIn(Ref<Collider> collider, Vec3 point, Vec3 direction, float depth) {
    const std::vector<Ref<Collider>> at = Physics::CollidersWithin(point - direction * depth, 0.001f, kSolidLayers);
    return std::ranges::find(at, collider) != at.end();
}

/// Whether a point lies inside a collider with at least `depth` to its surface, whichever way it would come out. A
/// shard that skims a floor with its middle a finger's breadth in is deep along its skimming way, not in the floor.
bool DeepIn(Ref<Collider> collider, Vec3 point, float depth) {
    static constexpr std::array<Vec3, 6> kWays{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                               Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
    return std::ranges::all_of(kWays, [&](Vec3 way) { return DeepIn(collider, point, way, depth); });
}

bool LayersMeet(int a, int b) {
    static const std::array<uint32_t, kLayerCount> meets = ReadLayerMatrix();
    return (meets[static_cast<size_t>(a)] & (1u << b)) != 0;
}

/// Two things seen deep in each other at looks that follow one another, and since when.
struct Inside {
    std::string pair;
    std::string text;
    float since = 0;
    float last = -1;
    bool noted = false;
    /// Of a person's pair: for what kills him as it goes in.
    std::array<Ref<Character>, 2> people;
    std::array<Ref<SceneObject>, 2> things;

    /// Seen at this look, for long enough to be noted, and not noted yet.
    bool Lasted(float now) const { return !noted && last == now && now - since >= kLongestInside - 1e-3f; }
};

/// The pair's record, seen now; begun afresh, and `true`, unless it was seen at the look before.
std::pair<Inside&, bool> SeenInside(std::vector<Inside>& seen, const std::string& pair, float now) {
    auto inside = std::ranges::find(seen, pair, &Inside::pair);
    const bool fresh = inside == seen.end() || inside->last < now - 1.5f * RunRules::kLookSeconds;
    if (inside == seen.end()) inside = seen.insert(seen.end(), {pair});
    if (fresh) inside->since = now;
    inside->last = now;
    return {*inside, fresh};
}

bool InPicture(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToScreen(point);
    const Vec2 screen = Screen::Size();
    return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
}

/// No person's limbs lie deep inside another person or something solid for more than a moment, but for what kills
/// him as it goes in, a driver in his own car and someone joined to what he holds.
class PassThroughRule final : public RunRule {
public:
    using RunRule::RunRule;

    void Look() override {
        NoteDeaths();
        if (Excused("person_inside")) return;
        const float now = Seconds();
        for (const Overlap& overlap : Physics::LimbOverlaps(kPersonOverlap, kSolidLayers)) {
            const Ref<SceneObject> a = overlap.a->Object(), b = overlap.b->Object();
            const Ref<Character> personA = PersonOf(a), personB = PersonOf(b);
            // What he carries, a dish or a gun, is his; and what is out of the picture is not drawn inside anything.
            if (personA == personB || !InPicture((personA ? a : b)->Position())) continue;
            const Ref<RigidBody> bodyA = overlap.a->Body(), bodyB = overlap.b->Body();
            if (Joined(bodyA, bodyB) || Joined(bodyB, bodyA)) continue;
            if ((personA && !personB && personA->Object()->IsWithin(PieceOf(b))) ||
                (personB && !personA && personB->Object()->IsWithin(PieceOf(a))))
                continue;
            const Ref<SceneObject> thingA = personA ? personA->Object() : PieceOf(a) ? PieceOf(a) : a;
            const Ref<SceneObject> thingB = personB ? personB->Object() : PieceOf(b) ? PieceOf(b) : b;
            const std::string pair = PairName(StagePath(thingA), StagePath(thingB));
            const auto [inside, fresh] = SeenInside(_inside, pair, now);
            if (fresh)
                inside.text = fmt::format("{} lies {:.2f} m deep in {}", Watcher::Describe(a), overlap.depth,
                                          Watcher::Describe(b));
            inside.people = {personA, personB};
            inside.things = {thingA, thingB};
        }
        for (Inside& inside : _inside) {
            if (!inside.Lasted(now) || LetOff(inside)) continue;
            inside.noted = true;
            Note(File(),
                 fmt::format("at {}, from {:.1f} s: a person passes through something, for {:.1f} s at least: {}",
                             Shape(), inside.since, now - inside.since, inside.text));
        }
    }

private:
    void NoteDeaths() {
        for (const Ref<Character> person : StagePeople()) {
            if (!IsLiving(person)) _deaths.try_emplace(person->Serial(), Seconds());
        }
    }

    /// What kills him as it goes in: he is dead within a moment of it, or it is made to kill.
    bool LetOff(const Inside& inside) const {
        for (size_t side = 0; side < 2; ++side) {
            const Ref<Character> person = inside.people[side];
            if (!person) continue;
            const auto death = _deaths.find(person->Serial());
            if (death == _deaths.end()) continue;
            if (std::abs(death->second - inside.since) <= kKillingMoment + 1e-3f) return true;
            const Ref<SceneObject> other = inside.things[1 - side];
            if (!inside.people[1 - side] && Kills(other)) return true;
        }
        return false;
    }

    std::vector<Inside> _inside;
    std::map<uint64_t, float> _deaths;
};

/// Nothing crosses a fixed solid between two looks, rests inside one, or ends below the ground.
class SolidRule final : public RunRule {
public:
    using RunRule::RunRule;

    void Look() override {
        const float now = Seconds();
        std::map<uint64_t, Vec3> seen;
        // People are the rule of passing through: a person is a body only about his shape, standing on his feet.
        for (const Ref<RigidBody> body : Scenes::FindAll<RigidBody>()) {
            if (!body->IsLive() || PersonOf(body->Object())) continue;
            const std::optional<Vec3> centre = CentreOf(body);
            if (!centre) continue;
            seen[body->Serial()] = *centre;
            const auto before = _centres.find(body->Serial());
            if (before != _centres.end()) LookAtMove(body, before->second, *centre);
        }
        _centres = std::move(seen);
        _scenery.clear();
        for (const Ref<Collider> collider : Scenes::FindAll<Collider>()) {
            if (!collider->Body() && !collider->IsTrigger()) _scenery[collider->Serial()] = collider->WorldBounds();
        }
        for (const Overlap& overlap : Physics::FixedOverlaps(kFixedOverlap, kSolidLayers)) {
            const Ref<SceneObject> body = overlap.a->Object(), fixed = overlap.b->Object();
            // Debris pushes nothing and may lie in what it fell on: it is wanted only not to fall through.
            if (PersonOf(body) || body->Layer() == kFragmentLayer || !Counts(body, fixed) ||
                HeldInPlace(overlap.a->Body()))
                continue;
            const std::string pair = StagePath(body) + " & " + StagePath(fixed);
            Inside& inside = SeenInside(_inside, pair, now).first;
            inside.text = fmt::format("{} lies {:.2f} m deep in {}", Watcher::Describe(body), overlap.depth,
                                      Watcher::Describe(fixed));
            if (!inside.Lasted(now)) continue;
            inside.noted = true;
            Note(File(), fmt::format("at {}, from {:.1f} s: a body stands inside a fixed solid: {}", Shape(),
                                     inside.since, inside.text));
        }
    }

    void AtEnd() override {
        for (const Ref<RigidBody> body : Scenes::FindAll<RigidBody>()) {
            if (!body->IsLive() || PersonOf(body->Object()) || !IsDrawn(body->Object())) continue;
            const std::optional<Vec3> centre = CentreOf(body);
            if (!centre) continue;
            for (const Ref<Collider> collider : Physics::CollidersWithin(*centre, 0.001f, kSolidLayers)) {
                if (collider->Body() || collider->IsTrigger() || collider->IsTapOnly() ||
                    !Counts(body->Object(), collider->Object()) || !DeepIn(collider, *centre, kUp, -kFixedOverlap))
                    continue;
                Note(File(), fmt::format("at {}, at the end: {} ends inside {}", Shape(),
                                         Watcher::Describe(body->Object()), Watcher::Describe(collider->Object())));
            }
        }
    }

private:
    /// A fixed solid holds a body back if their layers meet, and is seen to if both are drawn.
    static bool Counts(Ref<SceneObject> body, Ref<SceneObject> fixed) {
        return LayersMeet(body->Layer(), fixed->Layer()) || (IsDrawn(body) && IsDrawnSolid(fixed));
    }

    void LookAtMove(Ref<RigidBody> body, Vec3 from, Vec3 to) {
        const Vec3 move = to - from;
        const float length = glm::length(move);
        if (length < kLeastMove) return;
        const float speed = glm::length(body->Velocity());
        if (length / RunRules::kLookSeconds > kTeleportFactor * speed + kTeleportSpeed) return;
        for (const RayHit& hit : Physics::RaycastAll({from, move}, length, kSolidLayers)) {
            if (hit.body || hit.collider->IsTrigger() || hit.collider->IsTapOnly()) continue;
            if (!Counts(body->Object(), hit.object) || Moved(hit.collider)) continue;
            // It went in and came out on the far side, or stays inside, deeper than the solver's slack.
            const std::vector<Ref<Collider>> at = Physics::CollidersWithin(to, 0.001f, kSolidLayers);
            const bool inside = std::ranges::find(at, hit.collider) != at.end();
            const std::vector<RayHit> back = Physics::RaycastAll({to, -move}, length, kSolidLayers);
            const auto out = std::ranges::find_if(back, [&](const RayHit& b) { return b.collider == hit.collider; });
            // A middle that cuts across an edge, no deeper than its skin, skims it.
            const bool through =
                !inside && out != back.end() && DeepIn(hit.collider, (hit.point + out->point) * 0.5f, kSkin);
            if (!through && !(inside && DeepIn(hit.collider, to, kFixedOverlap))) continue;
            const std::string pair = StagePath(body->Object()) + " & " + StagePath(hit.object);
            if (std::ranges::find(_crossed, pair) != _crossed.end()) continue;
            _crossed.push_back(pair);
            Note(File(), fmt::format("at {}, at {:.1f} s: {} passes through {}, from ({:.2f}, {:.2f}, {:.2f})", Shape(),
                                     Seconds(), Watcher::Describe(body->Object()), Watcher::Describe(hit.object),
                                     from.x, from.y, from.z));
        }
    }

    /// Scenery that a tween moved since the last look is not a fixed solid: it is what moved over the body.
    bool Moved(Ref<Collider> collider) const {
        const auto before = _scenery.find(collider->Serial());
        if (before == _scenery.end()) return false;
        const Bounds now = collider->WorldBounds();
        return glm::length(now.min - before->second.min) + glm::length(now.max - before->second.max) > kLeastMove;
    }

    std::map<uint64_t, Vec3> _centres;
    /// Where each collider with no body lay at the last look.
    std::map<uint64_t, Bounds> _scenery;
    std::vector<Inside> _inside;
    std::vector<std::string> _crossed;
};

/// What a body or a person that is drawn in the picture looks like at one look.
struct Sight {
    bool drawn = false;
    /// Wholly inside the picture, not touching an edge.
    bool inside = false;
    float alpha = 0;
    float area = 0;
    Vec3 centre{};
    float radius = 0;
};

/// A body or a person drawn in the picture does not stop being drawn from one look to the next, unless it leaves
/// through an edge, or a burst, fragments, smoke or a fade marks the place.
class VanishRule final : public RunRule {
public:
    using RunRule::RunRule;

    void Look() override {
        const Ref<SceneObject> root = StageRoot();
        if (!root || !Camera::Main()) return;
        std::vector<Ref<SceneObject>> things;
        for (const Ref<RigidBody> body : root->GetAllInChildren<RigidBody>(Search::All)) {
            if (!PersonOf(body->Object()) && body->Object()->Layer() != kFragmentLayer)
                things.push_back(body->Object());
        }
        for (const Ref<Character> person : root->GetAllInChildren<Character>(Search::All))
            things.push_back(person->Object());
        // What was followed is followed while it is there: a script may take a body's physics away where it lands, or
        // move a person out from under the stage, and either is still drawn.
        std::set<uint64_t> gathered;
        for (const Ref<SceneObject> thing : things) gathered.insert(thing->Serial());
        for (const auto& [serial, thing] : _things) {
            if (thing && !gathered.contains(serial)) things.push_back(thing);
        }
        std::map<uint64_t, std::vector<Sight>> now;
        for (const Ref<SceneObject> thing : things) {
            std::vector<Sight>& history = now[thing->Serial()];
            const auto before = _history.find(thing->Serial());
            if (before != _history.end()) history = std::move(before->second);
            history.push_back(SightOf(thing));
            if (history.size() > kFadeLooks + 2) history.erase(history.begin());
            if (history.size() >= 2 && history[history.size() - 2].drawn && history[history.size() - 2].inside &&
                !history.back().drawn)
                Vanished(thing, history);
        }
        // What is gone altogether was seen last at the look before.
        for (auto& [serial, history] : _history) {
            if (now.contains(serial) || history.empty() || !history.back().drawn || !history.back().inside) continue;
            history.push_back({});
            Vanished(_names[serial], history);
        }
        _things.clear();
        for (const Ref<SceneObject> thing : things) {
            _names[thing->Serial()] = Describe(thing);
            _things.emplace(thing->Serial(), thing);
        }
        _history = std::move(now);
        _newest = NewestSerial();
    }

private:
    static std::string Describe(Ref<SceneObject> thing) { return Watcher::Describe(thing); }

    Sight SightOf(Ref<SceneObject> thing) const {
        Sight sight;
        if (!thing->IsActive()) return sight;
        const Ref<Camera> camera = Camera::Main();
        const Vec2 screen = Screen::Size();
        UIRect rect{Vec2(1e30f), Vec2(-1e30f)};
        Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};
        for (const Ref<MeshRenderer> renderer : thing->GetAllInChildren<MeshRenderer>()) {
            const float alpha = DrawnAlpha(*renderer);
            if (alpha < kLeastDrawnAlpha) continue;
            const Bounds seen = renderer->WorldBounds();
            if (seen.min.x > seen.max.x) continue;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? seen.max.x : seen.min.x, corner & 2 ? seen.max.y : seen.min.y,
                              corner & 4 ? seen.max.z : seen.min.z};
                const Vec3 point = camera->WorldToScreen(at);
                rect.min = glm::min(rect.min, Vec2(point));
                rect.max = glm::max(rect.max, Vec2(point));
            }
            bounds.min = glm::min(bounds.min, seen.min);
            bounds.max = glm::max(bounds.max, seen.max);
            sight.alpha = std::max(sight.alpha, alpha);
        }
        if (sight.alpha == 0) return sight;
        const UIRect picture{{}, screen};
        const UIRect shown = rect.Intersection(picture);
        sight.drawn = !shown.Empty();
        sight.inside =
            sight.drawn && rect.min.x > 0 && rect.min.y > 0 && rect.max.x < screen.x && rect.max.y < screen.y;
        sight.area = shown.Empty() ? 0 : shown.Size().x * shown.Size().y;
        sight.centre = (bounds.min + bounds.max) * 0.5f;
        sight.radius = glm::length(bounds.max - bounds.min) * 0.5f;
        return sight;
    }

    /// Whether a burst, fragments, smoke, a blast, something new or a fade marks where it went.
    bool Marked(const std::vector<Sight>& history) const {
        const Sight& last = history[history.size() - 2];
        const float reach = last.radius + kMarkReach;
        for (const Ref<SceneObject> root : Scenes::Roots()) {
            for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
                if (glm::distance(object->Position(), last.centre) > reach + (object->Get<ParticleSystem>() ? 2 : 0))
                    continue;
                if (object->Layer() == kFragmentLayer || object->Get<Blast>()) return true;
                const Ref<ParticleSystem> particles = object->Get<ParticleSystem>();
                if (particles && particles->Count() > 0) return true;
                if (object->Serial() > _newest && IsDrawn(object)) return true;
            }
        }
        if (history.size() < kFadeLooks + 1) return false;
        const Sight& earlier = history[history.size() - 2 - kFadeLooks];
        return earlier.drawn && (last.alpha <= kFadedShare * earlier.alpha || last.area <= kShrunkShare * earlier.area);
    }

    void Vanished(const std::variant<Ref<SceneObject>, std::string>& thing, const std::vector<Sight>& history) {
        if (Excused("vanish") || Marked(history)) return;
        const std::string name = std::holds_alternative<std::string>(thing)
                                     ? std::get<std::string>(thing)
                                     : Describe(std::get<Ref<SceneObject>>(thing));
        const std::string key = name.substr(0, name.find(" ("));
        if (std::ranges::find(_noted, key) != _noted.end()) return;
        _noted.push_back(key);
        Note(File(), fmt::format("at {}, at {:.1f} s: {} stops being drawn inside the picture, with no burst, "
                                 "fragments, smoke or fade where it was",
                                 Shape(), Seconds(), name));
    }

    std::map<uint64_t, std::vector<Sight>> _history;
    std::map<uint64_t, std::string> _names;
    std::map<uint64_t, Ref<SceneObject>> _things;
    std::vector<std::string> _noted;
    uint64_t _newest = 0;
};

}  // namespace

std::unique_ptr<RunRule> MakePassThroughRule(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    return std::make_unique<PassThroughRule>(stage, route, screen);
}

std::unique_ptr<RunRule> MakeSolidRule(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    return std::make_unique<SolidRule>(stage, route, screen);
}

std::unique_ptr<RunRule> MakeVanishRule(const StageFile& stage, const Route& route, glm::ivec2 screen) {
    return std::make_unique<VanishRule>(stage, route, screen);
}
