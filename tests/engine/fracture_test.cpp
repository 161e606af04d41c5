/*
 * Shatters meshes and breaks placed objects, then checks the pieces. The first test takes shards
 * straight from Shatter and measures them; the others go through Fracture and look for active
 * fragments among the scene's root objects. Settings, pool and fragments belong to the running
 * scene, so tests change settings before the first explosion, and a reload brings the default of
 * 20 fragments back.
 */
#include "engine/fracture/fracture.h"

#include "engine/fracture/shatter.h"
#include "engine/physics/physics.h"
#include "engine/visual/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kCrate = R"(
name: Crate
at: [0, 1]
layer: 10
tag: Player
model: [{box: 2, color: amber}]
BoxCollider: {size: 2})";

// Sums the signed volumes of the tetrahedra that the triangles form with the origin. For a closed
// mesh the parts outside it cancel, wherever the origin lies. A mesh whose triangles face inwards
// gives a negative sum, so a test for more than 0 also checks the winding.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// Empties the pool from inside the callback that a fragment gets as it is switched off, while the
// time-out that caused it is still under way.
class ClearsPoolWhenHidden final : public Component {
    void Disabled() override { Fracture::ClearPool(); }
};

class FractureTest : public EngineTest {
protected:
    static std::vector<Ref<SceneObject>> Fragments() {
        std::vector<Ref<SceneObject>> roots = Scenes::Roots();
        // Fragments that have timed out stay in the scene switched off, so the active check is
        // what keeps them out of the count.
        std::erase_if(roots,
                      [](Ref<SceneObject> root) { return !root->IsActive() || !root->NameContains("fragment"); });
        return roots;
    }

    // Catches the reports made during the call itself: the callback writes to a local vector, so
    // it must not be kept for later.
    static std::vector<float> Reports(Ref<SceneObject> object) {
        std::vector<float> reports;
        Fracture::Burst(object, [&](float seconds) { reports.push_back(seconds); });
        return reports;
    }
};

TEST_F(FractureTest, ShardsAreClosedAndAddUpToTheWhole) {
    for (const char* shapes : {"[{box: [8, 0.1, 2], bevel: 0}]", "[{sphere: 1}]", "[{cylinder: [0.5, 2]}]",
                               "[{box: 1, at: [3, 0, 0], mirror: x}, {cone: [1, 1]}]"}) {
        const Model model = Model::From(Data::Parse(shapes, "shapes"));
        const std::vector<Shard> shards = Shatter(model.GetMesh(), 80);
        EXPECT_EQ(shards.size(), 80u) << shapes;
        float volume = 0;
        for (const Shard& shard : shards) {
            EXPECT_GT(VolumeOf(shard.model.GetMesh()), 0) << shapes;
            volume += VolumeOf(shard.model.GetMesh());
        }
        // The shards together may differ from the whole by one per cent, so neither lost pieces
        // nor overlapping ones go unnoticed.
        EXPECT_NEAR(volume / VolumeOf(model.GetMesh()), 1, 0.01f) << shapes;
    }
}

TEST_F(FractureTest, EveryBurstReportsOnceAndOnlyACrackedObjectBreaks) {
    const Ref<SceneObject> crate = Place(kCrate);
    // An object that was not cracked still reports, with 0 seconds, and stays whole.
    EXPECT_EQ(Reports(crate), std::vector{0.0f});
    EXPECT_TRUE(Fragments().empty());

    Fracture::Crack(crate);
    // The crate is whole but cracked in the first round, already broken in the second, and a dead
    // reference in the third. Each round must report once, and the count stays at 20 because a
    // broken crate does not break again.
    for (const char* state : {"cracked", "broken", "gone"}) {
        const std::vector<float> reports = Reports(crate);
        ASSERT_EQ(reports.size(), 1u) << state;
        EXPECT_GT(reports[0], 0) << state;
        Fracture::Explode(crate);
        EXPECT_EQ(Fragments().size(), 20u) << state;
        EXPECT_FALSE(Physics::Raycast({{0, 1, -9}, kForward})) << state;
        // The crate outlives its explosion until the frame runs, which is what separates the
        // second state from the third.
        if (state == std::string("broken")) RunFrames(1);
    }
    EXPECT_FALSE(crate);
}

TEST_F(FractureTest, FragmentsTakeTheLookOfAHiddenSourceAndNothingElse) {
    const Ref<SceneObject> source = Place(R"(
{at: [10, 0], scale: [-4, 1, 1], active: false, layer: 11, tag: Player, Breakable: {keep: true, fragments: 6},
 objects: [{at: [1, 0], MeshRenderer: {model: [{box: 1}], material: "#00FF00"}}]})");
    Fracture::Explode(source);
    ASSERT_EQ(Fragments().size(), 6u);
    for (const Ref<SceneObject> fragment : Fragments()) {
        // The child sits at 10 + 1 * -4 = 6, and its box is 4 wide after scaling, so its pieces
        // lie between 4 and 8.
        EXPECT_NEAR(fragment->Position().x, 6, 2);
        EXPECT_EQ(fragment->Layer(), kFragmentLayer);
        EXPECT_EQ(fragment->Tag(), "");
        const Mesh& mesh = fragment->GetInChildren<MeshRenderer>()->GetModel().GetMesh();
        EXPECT_EQ(mesh.surfaces[0].color, (Color{0, 1, 0, 1}));
        // The negative scale mirrors the box, which would turn its triangles inside out if their
        // order were not reversed too.
        EXPECT_GT(VolumeOf(mesh), 0);
    }
    RunFrames(2);
    EXPECT_TRUE(source);
}

TEST_F(FractureTest, FragmentsTimeOutAndComeBackAsNewAndSettingsEndWithTheScene) {
    Fracture::Settings().fragmentCount = 5;
    Fracture::Settings().lifetime = 1;
    Fracture::Explode(Place(kCrate));
    const std::vector<Ref<SceneObject>> first = Fragments();
    // Spoils two fragments and destroys a third, so that the next explosion has to restore what it
    // reuses and do without the missing one.
    first[0]->Get<RigidBody>()->SetKinematic(true);
    first[0]->Get<Collider>()->SetEnabled(false);
    Destroy(first[1]);
    RunSeconds(1.1f);
    EXPECT_TRUE(Fragments().empty());

    Fracture::Explode(Place(kCrate));
    EXPECT_EQ(Fragments().size(), 5u);
    // The old reference is active again, which shows that the object was reused and not made anew.
    EXPECT_TRUE(IsActive(first[0]));
    EXPECT_FALSE(first[0]->Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(first[0]->Get<Collider>()->IsEnabled());

    Reload();
    EXPECT_TRUE(Fragments().empty());
    Fracture::Explode(Place(kCrate));
    EXPECT_EQ(Fragments().size(), 20u);
}

TEST_F(FractureTest, AFragmentsScriptMayUseThePoolAsItTimesOut) {
    // All 60 fragments share one short lifetime, so the pool is cleared again and again while
    // others are still due to time out.
    Fracture::Settings().fragmentCount = 60;
    Fracture::Settings().lifetime = 0.1f;
    Fracture::Settings().prepareFragment = [](Ref<SceneObject> fragment) { fragment->Add<ClearsPoolWhenHidden>(); };
    Fracture::Explode(Place(kCrate));
    RunSeconds(0.2f);
    EXPECT_TRUE(Fragments().empty());
}

}  // namespace
