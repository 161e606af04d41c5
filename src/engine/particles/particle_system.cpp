/*
 * Simulates particles step by step and adds one solid for each visible one to the draw list. The
 * runner calls Update on each live system, which goes through Simulate, Report and EndIfSpent in
 * that order. Simulate only gathers what was met, and the notices go out afterwards, so that no
 * handler can change `_particles` while it is being walked. Play, Stop and Clear act on the whole
 * family, while the steps behind them act on one system.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/physics.h"
#include "engine/system.h"
#include "engine/visual/draw_list.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr float kPrewarmStep = 0.05f;
constexpr float kLongestPrewarm = 10;
constexpr int kMostParticles = 10'000;
/// An emitter that moves further than this in a frame was put somewhere else, and leaves no trail on the way.
constexpr float kLongestTrail = 1;

/// The meshes that all particles share.
struct ParticleModels {
    static Model White(std::string_view shape) {
        return Model::From(Data::Parse(fmt::format("[{{{}, gloss: 0, color: white}}]", shape), "particle"));
    }

    /// In the order of `ParticleShape`.
    std::array<Model, 5> byShape{White("sphere: 0.5, sides: 10, smooth: true"), White("box: 1, bevel: 0"),
                                 White("rock: 0.52, rough: 0.08"),
                                 White("star: [0.5, 0.23], points: 9, skew: 0.2, depth: 0.01, bevel: 0"),
                                 White("cylinder: [0.5, 0.002], hole: 0.455, axis: z, sides: 40, bevel: 0")};
};

Color Multiplied(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

/// Moves the live systems on, in the order in which they were shown.
class ParticleRunner final : public System {
public:
    void Update() override {
        // A copy, since a notice may show or hide systems.
        for (const Ref<ParticleSystem> system : std::vector(systems)) {
            // The copy may still hold a system that an earlier notice in this same pass destroyed
            // or hid, so each is checked again just before its turn.
            if (system && system->IsLive()) system->Guarded([&] { system->Update(); });
        }
    }

    std::vector<Ref<ParticleSystem>> systems;
};

void ReadField(const Data& data, FloatRange& range, const Names&) {
    const auto numbers = Read<std::vector<float>>(data);
    if (numbers.empty() || numbers.size() > 2) data.Fail("expected a number or [min, max]");
    // A single number is both front and back, so 3 becomes the range 3 to 3.
    range = {numbers.front(), numbers.back()};
}

void ParticleSystem::Created() {
    _random = Random::Branch();
    _limit = std::clamp(_limit, 0, kMostParticles);
}

void ParticleSystem::Enabled() {
    PerRun<ParticleRunner>().systems.push_back(this);
    if (_playOnShow) PlayAlone();
}

void ParticleSystem::Disabled() {
    // Takes back the entry that Enabled added, so that showing the object again does not leave the
    // system listed twice and updated twice a frame.
    std::erase(PerRun<ParticleRunner>().systems, Ref<ParticleSystem>(this));
    _particles.clear();
    _playing = false;
    _emitting = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    std::vector<Ref<ParticleSystem>> family = Object()->GetAllInChildren<ParticleSystem>();
    std::erase_if(family, [](Ref<ParticleSystem> system) { return !system->IsLive(); });
    return family;
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem> system : Family()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem> system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem> system : Family()) system->_particles.clear();
}

void ParticleSystem::PlayAlone() {
    // A loop that is still emitting is left as it is, so playing it again does not restart its
    // clock. A system that does not loop starts over, and its live particles stay.
    if (_emitting && _loop) return;
    // Nothing is emitted before the next update, since scripts often place an effect after showing it.
    _playing = true;
    _emitting = true;
    _burstDue = true;
    _clock = -_delay;
    // Starting with one whole particle owed makes the first come as soon as the delay is over, and
    // not after 1 / `_rate` seconds.
    _owed = 1;
    _lastPosition.reset();
}

// Works without Play: `_playing` is enough for Update to move the particle and later report the
// end. `_limit` is not checked here, but the particle counts towards it in Spawn. The velocity is
// taken as given, while the size still follows the object's scale.
void ParticleSystem::Emit(Vec3 position, Vec3 velocity, float lifetime) {
    _playing = true;
    AddParticle(position, velocity, lifetime);
}

void ParticleSystem::Update() {
    const float seconds = _unscaled.value_or(Object()->Layer() == kInterfaceLayer) ? Time::kFrame : Time::Delta();
    if (!_playing) return;

    // `_lastPosition` is empty only until the first Simulate after PlayAlone, so this runs once
    // for each start. A longest lifetime of 4 takes about 80 steps. What the particles meet here
    // is dropped, so a prewarm raises no notices.
    if (!_lastPosition && _prewarm && _loop) {
        for (float left = std::min(_lifetime.max, kLongestPrewarm); left > 0; left -= kPrewarmStep) {
            Simulate(kPrewarmStep);
        }
    }
    if (seconds <= 0) return;
    Report(Simulate(seconds));
    // A handler called by Report may have hidden or destroyed the object, and then there is
    // nothing left to end.
    if (IsLive()) EndIfSpent();
}

ParticleSystem::Encounters ParticleSystem::Simulate(float seconds) {
    const Vec3 position = Object()->Position();
    const Vec3 moved = position - _lastPosition.value_or(position);
    // After a jump the old place is forgotten, so Spawn lays no trail across the gap. `moved`
    // keeps its full length, so carried particles still follow the object.
    if (!_lastPosition || glm::length(moved) > kLongestTrail) _lastPosition = position;

    Encounters encounters;
    for (Particle& particle : _particles) {
        if (_carried) particle.position += moved;
        Fly(particle, seconds, encounters);
    }
    // Dropping the dead before emitting frees their room under `_limit`. New particles are added
    // after the flight loop and first fly in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) EmitDue(seconds);
    // Must come after EmitDue, since Spawn spreads new particles between the old place and the new
    // one.
    _lastPosition = position;
    return encounters;
}

void ParticleSystem::EmitDue(float seconds) {
    _clock += seconds;
    if (_clock <= 0) return;

    if (std::exchange(_burstDue, false)) Spawn(_burst);
    if (_rate > 0) {
        // At a rate of 30 and steps of 0.02 s, each step earns 0.6. From 1 the sum goes to 1.6,
        // which emits one and keeps 0.6, then to 1.2, which emits one and keeps 0.2. What Spawn
        // cannot place because of the limit is not owed later.
        _owed = std::min(_owed + _rate * seconds, static_cast<float>(_limit));
        const float whole = std::floor(_owed);
        _owed -= whole;
        Spawn(static_cast<int>(whole));
    }
    if (_clock < _duration) return;

    // A loop begins its next round at 0, so the delay applies only to the first, and its burst
    // comes with the next step.
    _clock = 0;
    _emitting = _loop;
    _burstDue = _loop;
}

void ParticleSystem::Spawn(int count) {
    const float scale = Scale();
    const Pose pose = Object()->WorldPose();
    for (int i = 0; i < count && Count() < _limit; ++i) {
        const Vec3 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Vec3 offset = pose.rotation * (inBox * _box + _random.InsideSphere() * _radius) * scale;
        const Vec3 direction = pose.rotation * PickDirection();
        const Vec3 velocity = direction * Pick(_speed) * scale;

        // Spread over the frame, so that a fast stream or a moving emitter does not come out in clumps.
        const float early = static_cast<float>(i) / static_cast<float>(count);
        // Of four particles the shares are 0, 0.25, 0.5 and 0.75: the last is placed as if born
        // three quarters of a frame ago, near the old position and already on its way.
        // `_lastPosition` must be set, which Simulate sees to before it emits.
        const Vec3 origin = _carried ? pose.position : glm::mix(pose.position, *_lastPosition, early);
        AddParticle(origin + offset + velocity * early * Time::kFrame, velocity, Pick(_lifetime));
    }
}

// The small push along z keeps the spin axis from being a zero vector, and the least lifetime
// keeps Draw from dividing by zero. Without a spin the starting angle is 0, so the particles keep
// their shape's own orientation.
void ParticleSystem::AddParticle(Vec3 position, Vec3 velocity, float lifetime) {
    const int tints = static_cast<int>(_tints.size());
    _particles.push_back({.position = position,
                          .velocity = velocity,
                          .spinAxis = Normalized(_random.InsideSphere() + Vec3(0, 0, 1e-3f)),
                          .angle = _spin.max != 0 ? Pick({0, 360}) : 0,
                          .spin = Pick(_spin),
                          .size = Pick(_size) * Scale(),
                          .age = 0,
                          .lifetime = std::max(lifetime, 1e-3f),
                          .tint = tints > 0 ? _tints[_random.Range(0, tints)] : Color{},
                          .inZone = false});
}

Vec3 ParticleSystem::PickDirection() {
    // One number is the rim of a filled cone. Picking the cosine spreads the directions evenly over it.
    const float least = _spread.min == _spread.max ? 0 : _spread.min;
    // A spread of [30, 60] picks a cosine from 0.5 to 0.866, a hollow cone. A plain 30 picks from
    // 0.866 to 1, which fills the cone.
    const float along = Pick({std::cos(glm::radians(_spread.max)), std::cos(glm::radians(least))});
    // Rounding could bring the difference just below zero, where the root would not be a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float round = glm::radians(Pick({0, 360}));
    return LookRotation(_direction) * Vec3(across * std::cos(round), across * std::sin(round), along);
}

float ParticleSystem::Scale() const {
    const Vec3 scale = Object()->WorldScale();
    // The geometric mean of the three axes: a scale of (1, 2, 4) counts as 2. A mirrored axis does
    // not make it negative.
    return std::cbrt(std::abs(scale.x * scale.y * scale.z));
}

void ParticleSystem::Fly(Particle& particle, float seconds, Encounters& encounters) const {
    particle.age += seconds;
    particle.velocity += (kUp * kGravity * _gravity + _wind) * seconds;
    // Dividing only slows the particle, however long the step, where a factor of 1 - drag *
    // seconds could turn it round.
    particle.velocity /= 1 + _drag * seconds;

    const Vec3 from = particle.position;
    const Vec3 way = particle.velocity * seconds;
    if (_hits.bits == 0 || !Collide(particle, way, encounters)) particle.position += way;

    const bool wasInZone = std::exchange(particle.inZone, CrossesZone(from, particle.position));
    if (particle.inZone && !wasInZone) encounters.enteredZone = true;
}

bool ParticleSystem::Collide(Particle& particle, Vec3 way, Encounters& encounters) const {
    // The ray is longer by the counted radius, so that the surface hits and not the centre: a way
    // of 0.1 and a size of 0.3 give 0.25.
    const float reach = glm::length(way) + particle.size / 2 * _hitRadiusScale;
    for (const RayHit& hit : Physics::RaycastAll({particle.position, way}, reach, _hits)) {
        if (hit.collider->IsTrigger() && !_hitsTriggers) continue;

        // Colliders of one body count as one object, and an object is listed once however many
        // particles hit it in the step.
        const Ref<SceneObject> other = hit.body ? hit.body->Object() : hit.object;
        if (std::ranges::find(encounters.hit, other) == encounters.hit.end()) encounters.hit.push_back(other);
        if (_bounce) {
            particle.velocity = glm::reflect(particle.velocity, hit.normal) * *_bounce;
        } else {
            particle.position = hit.point;
            // Ageing it to its full lifetime lets Simulate remove it in this same step.
            particle.age = particle.lifetime;
        }
        return true;
    }
    return false;
}

bool ParticleSystem::CrossesZone(Vec3 from, Vec3 to) const {
    if (!IsActive(_zone)) return false;
    return std::ranges::any_of(_zone->GetAll<Collider>(), [&](Ref<Collider> collider) {
        if (!collider->IsEnabled()) return false;
        if (collider->WorldBounds().Contains(to)) return true;
        // The ray finds a fast particle that passed right through between two steps. A particle
        // that did not move has no direction to normalize.
        return from != to && collider->Meet({from, Normalized(to - from)}, Distance(from, to));
    });
}

void ParticleSystem::Report(const Encounters& encounters) {
    const Ref<SceneObject> self = Object();
    for (const Ref<SceneObject> other : encounters.hit) {
        self->Notify([other](Component& component) { component.ParticleHit(other); });
        other->Notify([self](Component& component) { component.ParticleHit(self); });
    }
    if (encounters.enteredZone) ZoneEntered();
}

void ParticleSystem::EndIfSpent() {
    const auto isBusy = [](Ref<ParticleSystem> system) { return system->_emitting || system->Count() > 0; };
    // The system waits for its live descendants too, since hiding or destroying the object would
    // cut their particles short.
    if (isBusy(this) || std::ranges::any_of(Family(), isBusy)) return;

    _playing = false;
    Object()->Notify([](Component& component) { component.ParticlesStopped(); });
    // The notice may have played it again.
    if (_playing) return;
    if (_ending == Ending::Hide) Hide(Object());
    if (_ending == Ending::Destroy) Destroy(Object());
}

Color ParticleSystem::ColorAt(float share) const {
    if (_colors.empty()) return {};
    const float place = share * static_cast<float>(_colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    // With three colours, a share of 0.75 gives place 1.5: halfway between the second and the
    // third. At a share of 1 the next index is held to the last colour.
    return Mix(_colors[index], _colors[std::min(index + 1, _colors.size() - 1)], glm::fract(place));
}

void ParticleSystem::Draw(DrawList& list) const {
    const Model& model = PerRun<ParticleModels>().byShape[static_cast<size_t>(_shape)];
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifetime;
        const float growth = _growth.Evaluate(share);
        if (growth <= 0) continue;

        Vec3 size = _proportions * particle.size;
        Quat rotation = AboutAxis(particle.spinAxis, particle.angle + particle.spin * particle.age);
        if (_stretch > 0) {
            // LookRotation points z along the velocity, so the length is added there: a speed of
            // 10 and a stretch of 0.04 add 0.4 before growth. This replaces the spin.
            size.z += glm::length(particle.velocity) * _stretch;
            rotation = LookRotation(particle.velocity);
        }
        const Mat4 pose = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(rotation);
        list.solids.push_back({.model = model,
                               .matrix = glm::scale(pose, size * growth),
                               .material = {.tint = Multiplied(ColorAt(share), particle.tint), .glow = _glow},
                               .shadows = false});
    }
}

REGISTER_COMPONENT(ParticleSystem)
REGISTER_SYSTEM(ParticleRunner, SystemOrder::Particles)
