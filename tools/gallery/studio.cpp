/*
 * Photographs a subject by placing it in a fresh engine, running its frames, aiming the camera and
 * drawing. `Place` needs a running engine, so `Photograph`, `ClipsOf` and `IsBlank` each start one
 * first. The camera's distance comes from the box round what is drawn, unless the subject brings a
 * stage frame. A faulty subject is logged and comes back as null, which each caller handles.
 */
#include "gallery/studio.h"

#include "core/stage_frame.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/visual/camera.h"
#include "engine/visual/environment.h"
#include "platform/render/scene_view.h"

namespace {

constexpr float kFieldOfView = 24;
/// How much of the picture a subject fills.
constexpr float kFill = 0.82f;
constexpr float kClipSeconds = 0.45f;
constexpr float kCharacterYaw = 190;

Ref<SceneObject> PlaceText(const std::string& yaml, const std::string& file = "gallery") {
    return Template::From(Data::Parse(yaml, file), "Subject").Place();
}

/// The box round everything that is drawn.
Bounds DrawnBounds() {
    std::optional<Bounds> bounds;
    const auto include = [&](Vec3 point) {
        // The box starts at the first point, so the origin is not included unless something is
        // drawn there.
        if (!bounds) bounds = {point, point};
        bounds->Include(point);
    };
    const DrawList list = SceneView::Of(*Camera::Main(), {1, 1}).list;
    for (const DrawList::Solid& solid : list.solids) {
        const Mesh& mesh = solid.model.GetMesh();
        for (const MeshVertex& vertex : mesh.vertices) {
            // In a model with bones, a vertex moves with the bone of its surface. A negative index
            // means none, and the model's own matrix applies.
            const int bone = solid.bones.empty() ? -1 : mesh.surfaces[vertex.surface].bone;
            include((bone < 0 ? solid.matrix : solid.bones[bone]) * Vec4(vertex.position, 1));
        }
    }
    for (const DrawList::Card& card : list.cards) {
        // A card counts as a square of its longer side, and of at least one unit: 0.4 by 0.2 gives
        // a half side of 0.5.
        const float half = std::max({card.size.x, card.size.y, 1.0f}) / 2;
        for (const float side : {-half, half}) include(card.matrix * Vec4(side, side, 0, 1));
    }
    // With nothing drawn, a cube of two units round the origin still gives the camera something to
    // aim at.
    return bounds.value_or(Bounds{Vec3(-1), Vec3(1)});
}

// The slab is 1 thick and centred 0.51 below `height`, so its top lies 0.01 under it and does not
// coincide with a surface there.
Ref<SceneObject> AddFloor(float height) {
    return PlaceText(fmt::format(
        "{{at: [0, {}, 0], BoxCollider: {{size: [900, 1, 900]}},"
        " MeshRenderer: {{model: [{{box: [900, 1, 900], bevel: 0, color: '#C4D2DE', gloss: 0}}], shadows: false}}}}",
        height - 0.51f));
}

}  // namespace

Ref<SceneObject> Studio::Place(const Subject& subject) {
    try {
        // The camera comes before the subject's text is parsed, so `Camera::Main()` has one to
        // return even when that text is faulty.
        PlaceText("{name: Main Camera, Camera: {}}");
        if (subject.frameWidth) {
            // The centre rises with the width: a frame 14 wide is centred at a height of 5.6.
            PlaceText(fmt::format("{{frame: {{centre: [0, {}], width: {}}}}}", *subject.frameWidth * 0.4f,
                                  *subject.frameWidth));
        }
        return PlaceText(subject.yaml, subject.file);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void Studio::AimAt(const Bounds& bounds) const {
    const Ref<Camera> camera = Camera::Main();
    camera->SetFieldOfView(kFieldOfView);
    const Quat rotation = FromEuler({_angles.pitch, _angles.yaw, 0});
    // Half the view's extent at distance 1, reduced to the part a subject may fill.
    const Vec2 slope = camera->HalfView(1, _size) * kFill;
    float distance = 1.5f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 seen = glm::conjugate(rotation) * (side * bounds.Size() / 2.0f);
        // `seen` is a corner of the box in camera space, measured from the box's centre. From
        // distance d it lies d + z deep and fits if |x| is at most slope * (d + z), so d must be
        // at least |x| / slope - z. With |x| = 1, z = -1 and a slope of 0.2 that is 6. The largest
        // need of all corners wins, and 1.5 is the least.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    camera->Object()->SetWorldPose({bounds.Centre() - rotation * kForward * distance, rotation});
}

Bitmap Studio::Photograph(const Subject& subject) {
    Engine engine({.screenWidth = _size.x, .screenHeight = _size.y});
    if (const Ref<SceneObject> root = Place(subject)) {
        const Ref<Animator> animator = root->GetInChildren<Animator>();
        if (animator && !subject.clip.empty()) animator->Play(subject.clip);
        const bool framesItself = subject.frameWidth || root->GetInChildren<StageFrame>();
        // A character's forward is +z, away from the camera.
        if (root->Get<Animator>() && root->Angles() == Vec3(0)) root->SetAngles({0, kCharacterYaw, 0});
        engine.RunFrame();
        Ref<SceneObject> ground;
        // The floor goes under the lowest drawn point but never above 0: a lowest point of 0.4
        // gives 0, and one of -0.3 gives -0.3.
        if (!Environment::Current()) ground = AddFloor(std::min(DrawnBounds().min.y, 0.0f));
        // Counting starts at 1 because one frame has already run. A time of 0 adds none.
        for (int frame = 1; frame < subject.seconds * Time::kFramesPerSecond; ++frame) engine.RunFrame();
        if (!framesItself) {
            // The floor is 900 units wide and would swamp the subject's box, so it is hidden while
            // that is measured.
            Hide(ground);
            const Bounds bounds = DrawnBounds();
            if (ground) Show(ground);
            AimAt(bounds);
        }
    }
    // Drawing happens for a faulty subject too, so it still takes up a cell on the sheet.
    _renderer.Draw();
    return _renderer.ReadPixels();
}

std::vector<Subject> Studio::ClipsOf(const Subject& subject) const {
    const Engine engine;
    const Ref<SceneObject> root = Place(subject);
    const Ref<Animator> animator = root ? root->GetInChildren<Animator>() : nullptr;
    if (!animator) return {};
    std::vector<Subject> clips;
    for (const SharedClip& clip : animator->Controller().Clips().All()) {
        Subject& shown = clips.emplace_back(subject);
        shown.label = subject.label + ": " + clip->name;
        shown.clip = clip->name;
        // A time that was set on the subject is kept. Only 0 is replaced, so that the clip is seen
        // in motion and not at its start.
        if (shown.seconds == 0) shown.seconds = kClipSeconds;
    }
    return clips;
}

bool Studio::IsBlank(const Subject& subject) {
    Engine engine;
    // A faulty subject is not blank. It stays in the selection and keeps its place on the sheet.
    if (!Place(subject)) return false;
    // Counting from 0 up to and including the limit runs at least one frame, even for a time of 0.
    for (int frame = 0; frame <= subject.seconds * Time::kFramesPerSecond; ++frame) engine.RunFrame();
    const DrawList list = SceneView::Of(*Camera::Main(), {1, 1}).list;
    return list.solids.empty() && list.cards.empty();
}
