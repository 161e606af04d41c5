/*
 * Checks models built from shape descriptions, the renderers that show them, and the cameras that
 * look at them. Shapes are measured as meshes, by volume and bounds, while materials, bones and
 * cameras are tested on objects placed from templates. Faulty descriptions must fail on loading
 * with a single error. Only the tests that depend on passing time run frames; the others read
 * their results directly after the change.
 */
#include <gmock/gmock.h>

#include "engine/visual/camera.h"
#include "engine/visual/skinned_renderer.h"
#include "engine/visual/virtual_camera.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VisualTest : public EngineTest {
protected:
    static Model ModelOf(std::string_view yaml) { return Model::From(Data::Parse(yaml, "shapes.yaml")); }
};

/// Right only for a closed mesh whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    const Vec3 apex(0.3f, -2, 1);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position - apex; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(VisualTest, ShapesAreClosedFaceOutwardsAndLieWhereTheyAreTold) {
    const struct {
        const char* shape;
        // Worked out from the ideal solid, with a little less for round shapes, whose flat sides
        // cut inside the curve: the pipe has 3.14 * (1 - 0.25) * 4 = 9.42 and 9.3 is expected. The
        // L-shaped outline covers 9 - 4 = 5 and is 2 deep, hence 10. The last entry is two unit
        // boxes and their mirror images, hence 4.
        float volume;
        Vec3 min, max;
    } cases[] = {
        {"{box: [2, 4, 6]}", 48, {-1, -2, -3}, {1, 2, 3}},
        {"{box: 2, round: 0.5}", 6.9f, Vec3(-1), Vec3(1)},
        {"{box: 2, taper: 0, bevel: 0, base: true}", 2.67f, {-1, 0, -1}, {1, 2, 1}},
        {"{cylinder: [1, 4], axis: x, hole: 0.5}", 9.3f, {-2, -1, -1}, {2, 1, 1}},
        {"{cone: [1, 3]}", 3.1f, {-1, -1.5f, -1}, {1, 1.5f, 1}},
        {"{sphere: [1, 2, 1], half: true}", 4.1f, {-1, 0, -1}, {1, 2, 1}},
        {"{capsule: [1, 4]}", 10.3f, {-1, -2, -1}, {1, 2, 1}},
        {"{torus: [2, 0.5], arc: 180, rotate: [-90, 0, 0]}", 4.6f, {-2.5f, 0, -0.5f}, {2.5f, 2.5f, 0.5f}},
        {"{wedge: [2, 2, 2], bevel: 0}", 4, Vec3(-1), Vec3(1)},
        {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [3, 1], [3, 0]], depth: 2}", 10, {0, 0, -1}, {3, 3, 1}},
        {"{lathe: [[1, 2], [1, 0]]}", 6.2f, {-1, 0, -1}, {1, 2, 1}},
        {"{tube: [[0, 0, 0], [0, 4, 0]], radius: 1, sides: 24}", 12.4f, {-1, 0, -1}, {1, 4, 1}},
        {"{box: 1, bevel: 0, at: [1, 0, 0], copies: 2, step: [0, 2, 0], mirror: x}",
         4,
         {-1.5f, -0.5f, -0.5f},
         {1.5f, 2.5f, 0.5f}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.shape);
        const Model model = ModelOf(expected.shape);
        // Allows 3 percent, which leaves room for the facets but not for a missing side or one
        // turned inwards.
        EXPECT_NEAR(Volume(model.GetMesh()), expected.volume, expected.volume * 0.03f);
        EXPECT_TRUE(Near(model.GetMesh().bounds.min, expected.min, 0.05f));
        EXPECT_TRUE(Near(model.GetMesh().bounds.max, expected.max, 0.05f));
    }
}

TEST_F(VisualTest, FaultyShapesAreReportedOnLoadingWithTheirPlace) {
    // A resource that includes itself; loading it must end with an error and not run on without
    // end.
    Resources::Provide("ouroboros", "[{include: ouroboros}]");
    // Each faulty model is paired with a piece of the message that helps its author. For the
    // misspelt colr and bux that is the key that does exist.
    const std::pair<const char*, const char*> cases[] = {
        {"[{box: 1, colr: red}]", "color"},
        {"[{bux: 1}]", "box"},
        {"[{box: 1, sides: 5}]", "sides"},
        {"[{cone: 1, sides: 2}]", "from 3"},
        {"[{extrude: [[0, 0], [1, 1]]}]", "3 points"},
        {"[{box: 1, mirror: w}]", "mirror"},
        {"[{include: ouroboros}]", "include itself"},
    };
    for (const auto& [shapes, complaint] : cases) {
        EXPECT_FALSE(Place(fmt::format("model: {}", shapes))) << shapes;
        // Exactly one error per fault, carrying its line number, which is 1 because each template
        // is a single line.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(complaint), HasSubstr(":1: ")))) << shapes;
    }
}

// The slot replaces the box's own red with blue and keeps its shade of 0.5, giving (0, 0, 0.5).
// The second box has no slot and stays green; the tint multiplies it channel by channel to (0,
// 0.5, 0) and brings in its alpha of 0.25.
TEST_F(VisualTest, AMaterialFillsSlotsKeepsShadesAndGivesBackItsTint) {
    const Ref<MeshRenderer> renderer = Place(R"(
MeshRenderer:
  model: [{box: 1, slot: suit, color: "#FF0000", shade: 0.5}, {box: 1, color: "#00FF00"}]
  material: {slots: {suit: "#0000FF"}})")
                                           ->Get<MeshRenderer>();
    const std::vector<Surface>& surfaces = renderer->GetModel().GetMesh().surfaces;
    EXPECT_EQ(renderer->GetMaterial().Paint(surfaces[0]), (Color{0, 0, 0.5f}));

    renderer->SetTint({1, 0.5f, 1, 0.25f});
    EXPECT_EQ(renderer->Tint(), (Color{1, 0.5f, 1, 0.25f}));
    EXPECT_EQ(renderer->GetMaterial().Paint(surfaces[1]), (Color{0, 0.5f, 0, 0.25f}));
}

// The mirrored copy of a box on RightArm follows LeftArm. With the arms at 2 and -7 the boxes
// reach from -7.5 to 2.5, a width of 10, and a hidden bone still carries its box. A swapped model
// must find its own bones anew, here the head at a height of 5.
TEST_F(VisualTest, SkinnedShapesFollowTheirBonesAlsoAfterTheModelIsSwapped) {
    Place(R"(
objects:
  - {name: Skin, SkinnedRenderer: {model: [{box: 1, bone: RightArm, mirror: x}]}}
  - {name: RightArm, at: [2, 0]}
  - {name: LeftArm, at: [-2, 0]}
  - {name: Head, at: [0, 5]})");
    const Ref<SkinnedRenderer> skin = Find<SkinnedRenderer>("Skin");
    Find("LeftArm")->SetPosition({-7, 0, 0});
    Hide(Find("RightArm"));
    EXPECT_TRUE(Near(skin->WorldBounds().Size(), {10, 1, 1}));

    skin->SetModel(ModelOf("{box: 1, bone: Head}"));
    EXPECT_TRUE(Near(skin->WorldBounds().Centre(), {0, 5, 0}));
}

TEST_F(VisualTest, ARayThroughAPointsPixelMeetsThatPoint) {
    for (const char* lens : {"{fieldOfView: 40}", "{orthographic: true}", "{narrowestAspect: 1}"}) {
        const Ref<Camera> camera =
            Place(fmt::format("{{at: [1, 8, -20], rotate: [15, 10, 0], Camera: {}}}", lens))->Get<Camera>();
        const Vec3 point(3, 2, 1);
        const Vec3 seen = camera->WorldToScreen(point);
        const Ray ray = camera->RayThrough(seen);
        // Going along the ray by the distance to the point ends on the point only if the direction
        // has length 1 and the ray starts on the right line. With an orthographic lens that start
        // differs from pixel to pixel.
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, point)), point)) << lens;
        // The z of a screen point is its depth, which the way back needs, since a pixel alone
        // fixes only a line.
        EXPECT_TRUE(Near(camera->ScreenToWorld(seen, seen.z), point)) << lens;
    }
}

TEST_F(VisualTest, LeavingTheViewIsReportedOnce) {
    struct Listener final : Component {
        // Counts over the whole test, so the last step, from one place out of view to another,
        // must leave it at 1.
        int reports = 0;
        void BecameInvisible() override { ++reports; }
    };
    Place("{at: [0, 0, -10], Camera: {}}");
    const Ref<SceneObject> object = Place("VisibilityWatcher: {}");
    const Ref<Listener> listener = object->Add<Listener>();
    for (const auto& [height, reports] : {std::pair{0, 0}, {-6, 0}, {-20, 1}, {-30, 1}}) {
        object->SetPosition({0, height, 0});
        RunFrames(2);
        EXPECT_EQ(listener->reports, reports) << height;
    }
}

// The offset to Runner is the one they were placed with, (0, 3, -9). After Runner moves to x = 5
// the camera belongs at (5, 3, -9), but it must stay at the origin until the director is enabled.
TEST_F(VisualTest, AVirtualCameraTakesOverOnlyWhileTheDirectorIsEnabled) {
    const Ref<SceneObject> camera = Place("{Camera: {}, CameraDirector: {enabled: false}}");
    Place("objects: [{name: Runner}, {at: [0, 3, -9], VirtualCamera: {follow: Runner, fieldOfView: 70}}]");
    Find("Runner")->SetPosition({5, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Near(camera->Position(), Vec3(0)));

    camera->Get<CameraDirector>()->SetEnabled(true);
    // Gives the camera time to arrive before its position and field of view are compared.
    RunSeconds(3);
    EXPECT_TRUE(Near(camera->Position(), {5, 3, -9}));
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 70, 0.01f);
}

}  // namespace
