#pragma once

#include "engine/base/random.h"
#include "engine/tween/curve.h"
#include "engine/visual/visual.h"

/// A number drawn anew for each particle. In data: one number or `[min, max]`.
struct FloatRange {
    FloatRange(float both = 0) : min(both), max(both) {}
    FloatRange(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

void ReadField(const Data& data, FloatRange& range, const Names&);

/// The solid that a particle is drawn as: one unit wide, centred on its origin. The flat ones face the camera.
enum class ParticleShape { Ball, Cube, Lump, Star, Ring };

/// Emits and moves particles. Its object's components hear `ParticlesStopped` when the last particle is gone, and
/// `ParticleHit` with what was hit; the components of that hear `ParticleHit` with the emitter's object.
/// Lengths and speeds grow with the object's scale. Hiding the object clears the particles, with no notice.
class ParticleSystem final : public Visual {
public:
    enum class Ending { Stay, Hide, Destroy };

    /// Raised once in each frame in which particles enter the template's `zone`.
    Event<> ZoneEntered;

    // These three also reach the systems of active descendants.
    void Play();
    /// Emits no more; live particles run their course.
    void Stop();
    void Clear();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _playing; }
    /// One particle at a place of the caller's choosing, in the world.
    void Emit(Vec3 position, Vec3 velocity, float lifetime);

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    FloatRange Lifetime() const { return _lifetime; }
    void SetLifetime(FloatRange seconds) { _lifetime = seconds; }
    void SetSize(FloatRange size) { _size = size; }
    void SetRate(float perSecond) { _rate = perSecond; }
    /// As a share of the world's gravity.
    void SetGravity(float share) { _gravity = share; }
    void SetHitRadiusScale(float scale) { _hitRadiusScale = scale; }

    int Count() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) const override;
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class ParticleRunner;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        /// Degrees about `spinAxis` at birth, and degrees a second.
        float angle;
        float spin;
        float size;
        float age;
        float lifetime;
        Color tint;
        bool inZone;
    };

    /// What the particles met in one frame.
    struct Encounters {
        std::vector<Ref<SceneObject>> hit;
        bool enteredZone = false;
    };

    std::vector<Ref<ParticleSystem>> Family() const;
    void PlayAlone();
    void Update();
    Encounters Simulate(float seconds);
    void EmitDue(float seconds);
    void Spawn(int count);
    void AddParticle(Vec3 position, Vec3 velocity, float lifetime);
    void Fly(Particle& particle, float seconds, Encounters& encounters) const;
    bool Collide(Particle& particle, Vec3 way, Encounters& encounters) const;
    bool CrossesZone(Vec3 from, Vec3 to) const;
    void Report(const Encounters& encounters);
    void EndIfSpent();
    float Pick(FloatRange range) { return _random.Range(range.min, range.max); }
    Vec3 PickDirection();
    float Scale() const;
    Color ColorAt(float share) const;

    bool _playOnShow = true;
    bool _loop = false;
    /// A loop starts as if it had been running for a while.
    bool _prewarm = false;
    float _delay = 0;
    float _duration = 1;
    float _rate = 0;
    /// How many come at once at the start of each `duration`.
    int _burst = 0;
    int _limit = 400;
    Ending _ending = Ending::Stay;
    /// When not given: real time on interface elements, game time elsewhere.
    std::optional<bool> _unscaled;
    FIELDS(_playOnShow, _loop, _prewarm, _delay, _duration, _rate, _burst, _limit, _ending, _unscaled)

    /// Particles start within `radius` of a point in this box.
    Vec3 _box{};
    float _radius = 0;
    Vec3 _direction{0, 1, 0};
    /// Degrees off `direction`: 180 is every way.
    FloatRange _spread;
    FloatRange _speed = 1;
    FloatRange _lifetime = 1;
    float _gravity = 0;
    float _drag = 0;
    /// An acceleration in the world.
    Vec3 _wind{};
    /// Live particles move along with the object.
    bool _carried = false;
    FIELDS(_box, _radius, _direction, _spread, _speed, _lifetime, _gravity, _drag, _wind, _carried)

    ParticleShape _shape = ParticleShape::Ball;
    FloatRange _size = 0.3f;
    Vec3 _proportions{1};
    /// A factor on the size, over the particle's life.
    Curve _growth = Curve({{0, 1}, {0.6f, 1}, {1, 0}});
    /// Lengthens a particle along its way by what it covers in so many seconds.
    float _stretch = 0;
    FloatRange _spin;
    /// Spread evenly over the particle's life.
    List<Color> _colors;
    /// Each particle multiplies its colour by one of these.
    List<Color> _tints;
    /// From 0 to 1: how much the particles shine by themselves, whatever the light.
    float _glow = 0;
    FIELDS(_shape, _size, _proportions, _growth, _stretch, _spin, _colors, _tints, _glow)

    /// The layers whose solid colliders stop the particles.
    LayerMask _hits;
    bool _hitsTriggers = false;
    /// The share of its speed that a particle keeps when it hits. When absent it ends there.
    std::optional<float> _bounce;
    /// How much of a particle's radius counts for hits.
    float _hitRadiusScale = 1;
    /// An object whose colliders make up the zone.
    Ref<SceneObject> _zone;
    FIELDS(_hits, _hitsTriggers, _bounce, _hitRadiusScale)
    OPTIONAL_FIELDS(_zone)
    CALLS(Play, Stop, Clear, SetRate)

    RandomStream _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _burstDue = false;
    /// Seconds into the current `duration`; negative during the delay.
    float _clock = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
};
