/*
 * Breaks objects into flying fragments. What an object and its descendants draw is merged into one
 * mesh, which Shatter cuts into shards; these are launched from the pool and thrown outward while
 * the source is hidden or destroyed. Cuts are cached by look and count, so objects that look alike
 * share them. One per-run system holds the cache, the settings, the pool and the lists of cracked
 * and broken objects, and resets them together when scenes are replaced.
 */
#include "engine/fracture/fracture.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/random.h"
#include "engine/fracture/fragment_pool.h"
#include "engine/physics/physics.h"
#include "engine/system.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/mesh_renderer.h"

namespace {

/// What a burst that did break something reports. It is no measurement, so that runs stay alike.
constexpr float kBurstSeconds = Time::kFrame;
// Below the 240 that FragmentPool keeps flying, so a burst does not push out its own first shards.
constexpr int kMostFragments = 200;
/// How much of a fragment's speed goes upward, and how much of it any way.
constexpr float kLift = 0.7f;
constexpr float kScatter = 0.45f;
/// Radians a second.
constexpr float kFastestSpin = 12;

/// What an object draws, in its own axes and at its size in the world.
using Looks = std::vector<DrawList::Solid>;

void GatherLooks(Ref<SceneObject> object, const Mat4& matrix, Looks& looks) {
    for (const Ref<MeshRenderer> renderer : object->GetAll<MeshRenderer>()) {
        // The exact type is compared, so renderers of derived classes add nothing to the shards.
        const bool isRigid = typeid(*renderer) == typeid(MeshRenderer);
        if (isRigid && renderer->IsEnabled() && !renderer->GetMaterial().invisible) {
            looks.push_back({renderer->GetModel(), matrix, renderer->GetMaterial()});
        }
    }
    for (const Ref<SceneObject> child : object->Children()) {
        // Comparing the two dooms leaves out a child destroyed on its own, yet keeps the children
        // of a source that is itself doomed. The root is not tested for being shown, so a hidden
        // object still has looks.
        if (!child->IsShown() || child->IsDoomed() != object->IsDoomed()) continue;
        const Mat4 placed = glm::translate(matrix, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation());
        GatherLooks(child, glm::scale(placed, child->LocalScale()), looks);
    }
}

Mesh Merge(const Looks& looks) {
    Mesh merged;
    for (const DrawList::Solid& look : looks) {
        const Mesh& mesh = look.model.GetMesh();
        const auto firstVertex = static_cast<uint32_t>(merged.vertices.size());
        const auto firstSurface = static_cast<uint32_t>(merged.surfaces.size());
        for (const Surface& surface : mesh.surfaces) {
            // The material's paint goes into the surface here, since the merged mesh has no
            // material for each part.
            merged.surfaces.push_back({.color = look.material.Paint(surface),
                                       .glow = std::max(surface.glow, look.material.glow),
                                       .gloss = surface.gloss});
        }
        const glm::mat3 turn = NormalMatrix(look.matrix);
        for (const MeshVertex& vertex : mesh.vertices) {
            merged.vertices.push_back({look.matrix * Vec4(vertex.position, 1), Normalized(turn * vertex.normal),
                                       firstSurface + vertex.surface});
        }
        const auto firstIndex = std::ssize(merged.indices);
        for (const uint32_t index : mesh.indices) merged.indices.push_back(firstVertex + index);
        // A mirroring matrix turns triangles inside out. Reversing this look's indices, 0 1 2 3 4
        // 5 to 5 4 3 2 1 0, flips each triangle back and leaves earlier looks alone.
        if (Mirrors(look.matrix)) std::reverse(merged.indices.begin() + firstIndex, merged.indices.end());
    }
    return merged;
}

class FractureSystem final : public System {
public:
    void Crack(Ref<SceneObject> object) {
        if (!IsCracked(object)) _cracked.push_back(object);
        // Called only to fill the cache.
        ShardsOf(object);
    }

    bool IsCracked(Ref<SceneObject> object) const { return std::ranges::find(_cracked, object) != _cracked.end(); }

    /// A kept source that is shown again is whole again.
    bool IsBroken(Ref<SceneObject> object) const {
        // A null object counts as broken, and so does anything within a broken source.
        return !object || std::ranges::any_of(_broken, [object](Ref<SceneObject> source) {
            return source && object->IsWithin(source) && (source->IsDoomed() || !source->IsShown());
        });
    }

    void Break(Ref<SceneObject> object) {
        const Ref<Breakable> options = object->Get<Breakable>();
        // A copy, because ShardsOf answers a reference into _cuts, which would dangle if
        // prepareFragment had something else cut during the launch.
        const std::vector<Shard> shards = ShardsOf(object);
        const Ref<RigidBody> body = object->GetInParents<RigidBody>();
        const Vec3 drift = body && !body->IsKinematic() ? body->Velocity() : Vec3{};

        _broken.push_back(object);
        if (options && options->keep) {
            Hide(object);
        } else {
            // The doomed object lasts until the end of the frame, and its fragments start inside
            // it.
            for (const Ref<Collider> collider : object->GetAllInChildren<Collider>(Search::All)) {
                collider->SetEnabled(false);
            }
            Destroy(object);
        }
        Scatter(shards, object->WorldPose(), drift, options ? options->speed : Breakable::kUsualSpeed);
    }

    void Update() override { pool.Age(Time::Delta()); }

    void ScenesReplaced() override {
        pool.Clear();
        settings = {};
        _cracked.clear();
        _broken.clear();
        _cuts.clear();
    }

    FractureSettings settings;
    FragmentPool pool;

private:
    struct Cuts {
        Looks looks;
        int count;
        std::vector<Shard> shards;
    };

    /// Cuts only what looks unlike anything cut before, so that cracking in advance makes the burst cheap.
    const std::vector<Shard>& ShardsOf(Ref<SceneObject> object) {
        const Ref<Breakable> options = object->Get<Breakable>();
        const int wanted = options && options->fragments ? *options->fragments : settings.fragmentCount;
        // A Breakable asking for 500 gets 200. Below 1, Shatter answers no shards, so the source
        // goes without fragments.
        const int count = std::min(wanted, kMostFragments);
        Looks looks;
        GatherLooks(object, glm::scale(Mat4(1), object->WorldScale()), looks);

        for (const Cuts& cuts : _cuts) {
            // The looks include the world scale, so an object resized after cracking is cut anew.
            if (cuts.count == count && cuts.looks == looks) return cuts.shards;
        }
        _cuts.push_back({looks, count, Shatter(Merge(looks), count)});
        return _cuts.back().shards;
    }

    void Scatter(const std::vector<Shard>& shards, const Pose& source, Vec3 drift, float speed) {
        Vec3 middle{};
        for (const Shard& shard : shards) middle += shard.centre / static_cast<float>(shards.size());

        RandomStream random = Random::Branch();
        for (const Shard& shard : shards) {
            // Shard centres are already at world size, so only rotation and position are applied.
            const Pose pose{source.position + source.rotation * shard.centre, source.rotation};
            const Vec3 outward = source.rotation * Normalized(shard.centre - middle);
            // At the usual speed of 4.5 this gives 1.8 to 4.5 outward and 3.15 upward, before
            // scatter and drift.
            const Vec3 way = outward * random.Range(0.4f, 1.0f) + kUp * kLift;
            const Ref<RigidBody> body = pool.Launch(shard, pose, settings);
            // Must follow Launch, which halts the body.
            body->SetVelocity(drift + (way + random.InsideSphere() * kScatter) * speed);
            body->SetSpin(random.InsideSphere() * kFastestSpin);
        }
    }

    std::vector<Ref<SceneObject>> _cracked;
    std::vector<Ref<SceneObject>> _broken;
    std::vector<Cuts> _cuts;
};

REGISTER_SYSTEM(FractureSystem, SystemOrder::Fracture)

}  // namespace

void Fracture::Crack(Ref<SceneObject> object) {
    if (object) PerRun<FractureSystem>().Crack(object);
}

void Fracture::Burst(Ref<SceneObject> object, const Report& report) {
    FractureSystem& system = PerRun<FractureSystem>();
    // Taken before Explode changes the state. Something already broken reports more than 0 too,
    // though Explode then does nothing.
    const bool bursts = system.IsBroken(object) || system.IsCracked(object);
    if (bursts) Explode(object);
    if (report) report(bursts ? kBurstSeconds : 0);
}

void Fracture::Explode(Ref<SceneObject> object) {
    FractureSystem& system = PerRun<FractureSystem>();
    // This also stops a null object, which IsBroken counts as broken, from reaching Break.
    if (!system.IsBroken(object)) system.Break(object);
}

FractureSettings& Fracture::Settings() {
    return PerRun<FractureSystem>().settings;
}

void Fracture::ClearPool() {
    PerRun<FractureSystem>().pool.Clear();
}

REGISTER_COMPONENT(Breakable)
