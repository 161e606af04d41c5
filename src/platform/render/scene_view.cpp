/*
 * Gathers from the live scenes what one picture needs: camera matrices, solids, lights, atmosphere
 * and the ball that gets shadows. `SceneView::Of` sets the eye first, since the shadow fit and the
 * culling read it, then sends a `Collector` through the object tree and drops what cannot be seen.
 * `hasSky` divides two kinds of view: the screen takes lights and atmosphere from the scene, while
 * a camera that draws to a texture ignores them and gets a default sun. Defaults are filled in
 * last, once it is known what the walk found.
 */
#include "platform/render/scene_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scenes.h"
#include "engine/visual/camera.h"
#include "engine/visual/light.h"
#include "engine/visual/tap_cue.h"
#include "engine/visual/visual.h"
#include "platform/render/shaders.h"

namespace {

/// What a light of intensity 1 adds to a surface that faces it.
constexpr float kSunStrength = 0.74f;
constexpr float kLampStrength = 2.2f;
/// The far plane drops whole things and never slices the backdrop, so depth reaches at least this far.
constexpr float kLeastDepthRange = 1000;
/// Keeps shadows soft in a close-up.
constexpr float kLeastShadowRadius = 14;

const Vec3 kDefaultSunAngles{46, 32, 0};
const Color kDefaultSunColor{1, 0.955f, 0.87f};

// With several directional lights the last one visited wins, whereas lamps are taken in visiting
// order until the shader's limit is reached. Negative intensity counts as 0, and a lamp without
// range is skipped, so 1 / range stays finite later.
void AddLight(SceneView& view, const Light& light) {
    const Vec3 color = Linear(light.Tint()) * std::max(light.Intensity(), 0.0f);
    if (light.Type() == LightType::Directional) {
        view.toSun = -light.Object()->Forward();
        view.sunLight = color * kSunStrength;
    } else if (light.Range() > 0 && color != Vec3(0) && view.lamps.size() < Shaders::kMaxLamps) {
        view.lamps.push_back({light.Object()->DrawnMatrix()[3], light.Range(), color * kLampStrength});
    }
}

/// Walks the shown objects once, for what they draw, their lights and the atmosphere.
class Collector {
public:
    Collector(SceneView& view, LayerMask layers) : _view(view), _layers(layers) {}

    // An inactive object hides its whole subtree. `cued` is handed down by value, so a live cue
    // marks its object and all shown descendants but not its siblings.
    void Visit(const SceneObject& object, bool cued = false) {
        if (!object.IsActive()) return;
        if (const Ref<TapCue> cue = object.Get<TapCue>()) cued = cued || (_view.hasSky && cue->IsLive());
        for (const std::shared_ptr<Component>& component : object.Components()) {
            if (component->IsLive()) Take(*component, _layers.Has(object.Layer()), cued);
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), cued);
    }

    bool FoundEnvironment() const { return _foundEnvironment; }

private:
    void Take(Component& component, bool onSeenLayer, bool cued) {
        if (const auto* visual = dynamic_cast<const Visual*>(&component)) {
            if (onSeenLayer) Draw(component, *visual, cued);
        } else if (!_view.hasSky) {
            return;
        } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
            if (onSeenLayer) AddLight(_view, *light);
        } else if (const auto* environment = dynamic_cast<const Environment*>(&component)) {
            _view.air = environment->GetAtmosphere();
            // The haze start is given relative to the environment object: a start of 5 on an
            // object at z = 10 begins at z = 15.
            _view.air.hazeStart += environment->Object()->Position().z;
            _foundEnvironment = true;
        }
    }

    void Draw(Component& component, const Visual& visual, bool cued) {
        std::vector<DrawList::Solid>& solids = _view.list.solids;
        const size_t first = solids.size();
        const bool backdrop = _view.hasSky && component.Object()->Layer() == _backdropLayer;
        component.Guarded([&] { visual.Draw(_view.list); });
        // Marks just the solids that this visual added. The loop goes by index because the vector
        // may have reallocated while it grew.
        for (size_t i = first; i < solids.size(); ++i) {
            solids[i].backdrop = backdrop;
            solids[i].cue = cued && !backdrop;
        }
    }

    SceneView& _view;
    LayerMask _layers;
    int _backdropLayer = LayerByName("Backdrop");
    bool _foundEnvironment = false;
};

// Left-handed, with clip depth from -1 to 1. `half` is measured at the near plane, which is where
// a frustum's sides are defined.
Mat4 Projection(const Camera& camera, Vec2 size) {
    const float near = camera.NearPlane();
    const Vec2 half = camera.HalfView(near, size);
    const float far = std::max(camera.FarPlane(), kLeastDepthRange);
    return camera.IsOrthographic() ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

/// Shadows are spent where the action is: round the place at which the camera's axis meets the plane z = 0.
void FitShadows(SceneView& view, const Camera& camera) {
    const Pose& eye = view.list.eye;
    const Vec3 forward = eye.rotation * kForward;
    // An eye at z = -20 whose forward z is 0.8 meets the plane after 25 units. A view too nearly
    // parallel to the plane gives 0, which fails the range test below, so the distance to the
    // origin, held between 10 and 60, is used instead.
    const float toPlane = std::abs(forward.z) > 0.3f ? -eye.position.z / forward.z : 0;
    const float focus = toPlane > 1 && toPlane < 200 ? toPlane : glm::clamp(glm::length(eye.position), 10.0f, 60.0f);
    view.shadowCentre = eye.position + forward * focus;
    // Whole numbers keep the shadows still while the camera shakes.
    view.shadowRadius = std::max(std::ceil(glm::length(camera.HalfView(focus, view.size)) * 1.45f), kLeastShadowRadius);
}

void DropUnseen(DrawList& list, const Camera& camera) {
    const Vec3 forward = list.eye.rotation * kForward;
    std::erase_if(list.solids, [&](const DrawList::Solid& solid) {
        if (solid.material.invisible || solid.material.alpha <= 0 || !solid.model) return true;
        // Half the box's diagonal is the radius of a ball round it, so the tests hold for any
        // orientation. Solids with bones get 2 units more, since a pose can reach outside the
        // mesh's own bounds.
        const Bounds box = Transformed(solid.model.GetMesh().bounds, solid.matrix);
        const float radius = glm::length(box.Size()) / 2;
        // A preview takes only its own subject, so that it stays unchanged while others move.
        if (camera.DrawsToTexture()) return !camera.Sees(box.Centre(), solid.bones.empty() ? radius : radius + 2);
        // The screen's view drops only what lies wholly past the far plane; things beside or
        // behind the camera stay and can still cast shadows into the picture. With a far plane of
        // 100, a ball of radius 15 centred 110 ahead is kept, as its near side is at 95.
        return glm::dot(box.Centre() - list.eye.position, forward) - radius > camera.FarPlane();
    });
}

}  // namespace

SceneView SceneView::Of(const Camera& camera, glm::ivec2 size) {
    SceneView view{.size = size, .hasSky = !camera.DrawsToTexture()};
    const Pose eye = view.list.eye = {camera.Object()->DrawnMatrix()[3], camera.Object()->Rotation()};
    view.viewProjection =
        Projection(camera, size) * glm::translate(glm::mat4_cast(glm::conjugate(eye.rotation)), -eye.position);
    FitShadows(view, camera);

    Collector collector(view, view.hasSky ? camera.Layers().Without(LayerMask::Of(kInterfaceLayer)) : camera.Layers());
    // A preview camera with a parent sees only that parent's subtree.
    if (const Ref<SceneObject> booth = camera.Object()->Parent(); booth && camera.DrawsToTexture()) {
        collector.Visit(*booth);
    } else {
        for (const Ref<SceneObject> root : Scenes::Roots()) collector.Visit(*root);
    }
    DropUnseen(view.list, camera);

    if (view.toSun == Vec3(0)) {
        // Shaders and shadow map need a direction even when no light shines, so one is always set.
        // The default is fixed in the world for the screen, but turns with the camera in a
        // preview, which keeps its subject lit from the same side.
        view.toSun = (view.hasSky ? kNoRotation : eye.rotation) * FromEuler(kDefaultSunAngles) * -kForward;
        // An environment without a directional light keeps its sun dark.
        if (!collector.FoundEnvironment()) view.sunLight = Linear(kDefaultSunColor) * kSunStrength;
    }
    if (!collector.FoundEnvironment()) view.air.haze = view.air.wash = 0;
    return view;
}
