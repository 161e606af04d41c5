/*
 * Implements a node of the scene tree: its active state, its transform and the components it
 * holds. Changes of visibility or parent go through RefreshActive, which works out _active down
 * the tree and then updates the affected components. Transform setters store local values and call
 * Moved, which marks the world transforms below as stale; World rebuilds one when it is asked for.
 * Ownership and destruction are left to SceneGraph.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/scene_graph.h"

namespace {

// How many ContinuousMotion objects exist now. While it is above 0, Moved does not count a move as
// a jump.
int continuousMotions = 0;

/// Division in which an axis of scale 0 gives 0.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
    return value;
}

Vec3 Wrapped(Vec3 degrees) {
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Mat4 Compose(const Pose& pose, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    // PointToLocal undoes them in reverse.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

/// One bad number would spread through the whole simulation, so it is stopped here.
bool AcceptFinite(const SceneObject& object, float sum) {
    // Testing the sum is enough: a NaN or an infinity in any term leaves it not finite.
    if (std::isfinite(sum)) return true;
    Log::Error("{} was given a transform that is not finite", object.Path());
    return false;
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneId scene) : _name(std::move(name)), _scene(scene) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneGraph& graph = PerRun<SceneGraph>();
    SceneObject& object = graph.MakeObject(std::move(name), parent.TryGet(), graph.Current().id);
    object.RefreshActive();
    return &object;
}

template <class Visit>
void SceneObject::Walk(Search search, const Visit& visit) const {
    // The starting object is visited whatever its own flag says; a hidden child is cut off with
    // all that is below it.
    visit(*this);
    for (const auto& child : _children) {
        if (search == Search::All || child->_shown) child->Walk(search, visit);
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    _layer = layer;
}

void SceneObject::SurviveSceneLoads() {
    // Scenes are torn down by their roots, so the object must become a root or it would go with
    // its old parent.
    SetParent({});
    for (const Ref<SceneObject> object : Subtree()) object->_scene = kLastingScene;
}

void SceneObject::SetActive(bool shown) {
    if (std::exchange(_shown, shown) != shown) RefreshActive();
}

bool SceneObject::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void SceneObject::RefreshActive() {
    // Every affected component gets RunCreated before the first gets RefreshLive. Checked
    // references are kept because these calls can run callbacks.
    std::vector<Ref<Component>> affected;
    MarkActive(affected);
    // A callback may show or hide anything, so each step looks at the flags afresh.
    for (const Ref<Component> component : affected) component->RunCreated();
    for (const Ref<Component> component : affected) component->RefreshLive();
}

void SceneObject::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool active = _shown && !_dormant && (!_parent || _parent->_active);
    // Objects below depend on this one only through _active, so if that is unchanged the walk can
    // stop.
    if (std::exchange(_active, active) == active) return;
    // Children come first, so components further down the tree are updated before those above
    // them.
    for (const auto& child : _children) child->MarkActive(affected);
    for (const auto& component : _components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    if (parent.TryGet() == _parent) return;
    // A copy taken before Relink, since the cache behind World is rebuilt under the new parent.
    const WorldTransform world = World();
    PerRun<SceneGraph>().Relink(*this, parent.TryGet());
    // World scale 6 under a parent of world scale 2 becomes local scale 3.
    SetLocalScale(_parent ? Unscaled(world.scale, _parent->WorldScale()) : world.scale);
    SetWorldPose(world.pose);
    RefreshActive();
}

void SceneObject::SetParentKeepingLocal(Ref<SceneObject> parent) {
    if (parent.TryGet() == _parent) return;
    PerRun<SceneGraph>().Relink(*this, parent.TryGet());
    RefreshActive();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(Search search) const {
    std::vector<Ref<SceneObject>> objects;
    Walk(search, [&](const SceneObject& object) { objects.push_back(&object); });
    return objects;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    // Depth first, hidden objects included: a match deep under the first child wins over a second
    // child of that name.
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
    return this == ancestor.TryGet() || (_parent && _parent->IsWithin(ancestor));
}

Vec3 SceneObject::LocalAngles() const {
    // Many sets of angles give the same rotation, so those that were set are returned in
    // preference to others worked out from the quaternion.
    return _localAnglesAsSet ? *_localAnglesAsSet : ToEuler(_local.rotation);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // An equal value returns before Moved, so it counts as no move and keeps the drawn pose.
    if (position == _local.position || !AcceptFinite(*this, position.x + position.y + position.z)) return;
    _local.position = position;
    Moved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _local.rotation || !AcceptFinite(*this, glm::dot(rotation, rotation))) return;
    _local.rotation = glm::normalize(rotation);
    _localAnglesAsSet.reset();
    Moved();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
    if (!AcceptFinite(*this, degrees.x + degrees.y + degrees.z) || _localAnglesAsSet == Wrapped(degrees)) return;
    SetLocalRotation(FromEuler(degrees));
    // Stored last, because SetLocalRotation clears the remembered angles when it changes the
    // rotation.
    _localAnglesAsSet = Wrapped(degrees);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == _localScale || !AcceptFinite(*this, scale.x + scale.y + scale.z)) return;
    _localScale = scale;
    Moved();
}

Vec3 SceneObject::Angles() const {
    if (!_parent || _parent->Rotation() == kNoRotation) return LocalAngles();
    if (_worldAnglesAsSet) {
        const Quat asSet = FromEuler(*_worldAnglesAsSet);
        // A parent may have turned since the angles were set, so they are returned only if they
        // still give the current rotation. Both signs are tried because q and -q are the same
        // rotation.
        if (std::min(glm::length(asSet - Rotation()), glm::length(asSet + Rotation())) < 1e-5f)
            return *_worldAnglesAsSet;
    }
    return ToEuler(Rotation());
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate inverts a unit quaternion, so the parent's rotation times this local one gives
    // the rotation asked for.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetAngles(Vec3 degrees) {
    if (!_parent || _parent->Rotation() == kNoRotation) return SetLocalAngles(degrees);
    SetRotation(FromEuler(degrees));
    _worldAnglesAsSet = Wrapped(degrees);
}

void SceneObject::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (Normalized(point - Position()) != Vec3{}) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::PointToWorld(Vec3 local) const {
    return WorldMatrix() * Vec4(local, 1);
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
    // Works from the root down, undoing each level in turn. No matrix is inverted, which would
    // fail for an axis of scale 0.
    const Vec3 inParent = _parent ? _parent->PointToLocal(world) : world;
    return Unscaled(glm::conjugate(_local.rotation) * (inParent - _local.position), _localScale);
}

Mat4 SceneObject::DrawnMatrix() const {
    // The nearest object upward with a drawn pose decides: it is drawn at that pose, and those
    // below follow through their local matrices.
    const SceneObject* drawnApart = this;
    while (drawnApart && !drawnApart->_drawnPose) drawnApart = drawnApart->_parent;
    if (!drawnApart) return WorldMatrix();
    return _drawnPose ? Compose(*_drawnPose, WorldScale()) : _parent->DrawnMatrix() * LocalMatrix();
}

Mat4 SceneObject::LocalMatrix() const {
    return Compose(_local, _localScale);
}

const SceneObject::WorldTransform& SceneObject::World() const {
    if (!std::exchange(_worldStale, false)) return _world;
    _world = {_local, _localScale, LocalMatrix()};
    if (_parent) {
        const WorldTransform& parent = _parent->World();
        // Without rotation, a parent at x 10 with scale 2 puts a child at local x 1 at world x 12,
        // as 10 + 2 * 1.
        _world.matrix = parent.matrix * _world.matrix;
        _world.pose = {_world.matrix[3], parent.pose.rotation * _local.rotation};
        _world.scale *= parent.scale;
    }
    return _world;
}

void SceneObject::Moved() {
    _worldStale = true;
    _drawnPose.reset();
    ++_moveCount;
    if (continuousMotions == 0) ++_jumpCount;
    // Goes on even into objects already stale, since each has counts to raise and a drawn pose to
    // drop.
    for (const auto& child : _children) child->Moved();
}

Handle SceneObject::First(Matcher matches) const {
    for (const auto& component : _components) {
        if (matches(*component)) return component->Id();
    }
    return {};
}

std::vector<Handle> SceneObject::All(Matcher matches, std::optional<Search> descend) const {
    std::vector<Handle> found;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object._components) {
            if (matches(*component)) found.push_back(component->Id());
        }
    };
    descend ? Walk(*descend, collect) : collect(*this);
    return found;
}

// Only links the component; Wake or RefreshActive takes it further.
void SceneObject::Attach(std::shared_ptr<Component> component, Component::Factory make) {
    component->_object = this;
    component->_make = make;
    _components.push_back(std::move(component));
}

void SceneObject::Wake(Component& component) {
    component.RunCreated();
    component.RefreshLive();
}

void SceneObject::Notify(const std::function<void(Component&)>& callback) {
    // Components leave only at the end of the frame, but a callback may add one, which is not to hear this.
    const size_t count = _components.size();
    // _active is read on each turn, so a callback that hides the object ends the round. Indexing
    // still works if an added component makes the vector grow.
    for (size_t i = 0; i < count && _active; ++i) {
        Component& component = *_components[i];
        component.Guarded([&] { callback(component); });
    }
}

bool SceneObject::Send(std::string_view method, const Data& argument) {
    // As in any call written in data, "Class.Method" speaks to one class alone.
    const size_t dot = method.find('.');
    // "Door.Open" gives the class Door and the method Open; plain "Open" leaves the class empty
    // and is tried on components of any class.
    const std::string_view className = dot == std::string_view::npos ? "" : method.substr(0, dot);
    if (!className.empty()) method.remove_prefix(dot + 1);

    bool heard = false;
    Notify([&](Component& component) {
        if (!className.empty() && TypeName(typeid(component)) != className) return;
        const FieldList fields = component.Fields();
        const auto found = std::ranges::find(fields.Methods(), method, &FieldList::Method::name);
        if (found == fields.Methods().end()) return;
        heard = true;
        found->call(argument, Names());
    });
    return heard;
}

ContinuousMotion::ContinuousMotion() {
    // A count and not a flag, so that these objects may overlap.
    ++continuousMotions;
}

ContinuousMotion::~ContinuousMotion() {
    --continuousMotions;
}

bool IsActive(Ref<SceneObject> object) {
    return object && object->IsActive();
}

void Hide(Ref<SceneObject> object) {
    if (object) object->SetActive(false);
}

void Show(Ref<SceneObject> object) {
    // Unlike Hide, this throws AbsentReference if the object is absent.
    object->SetActive(true);
}

void Destroy(Ref<SceneObject> object) {
    // Only queues the object, which still resolves until DestroyDoomed runs.
    if (object) PerRun<SceneGraph>().Doom(*object);
}

void DestroyComponent(Ref<Component> component) {
    if (component) PerRun<SceneGraph>().Doom(*component);
}
