#pragma once

#include "engine/scene/scene_object.h"

/// The callable objects behind the one-line transform helpers, such as `SetPosY(object, 5)`.
namespace TransformEdit {

/// One of an object's vectors.
struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

inline constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
inline constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
inline constexpr Property kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
inline constexpr Property kAngles{&SceneObject::Angles, &SceneObject::SetAngles};
inline constexpr Property kLocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};

enum class Mode { Set, Add };

/// Sets or adds to all three axes.
template <Mode mode>
struct Whole {
    Property property;

    void operator()(Ref<SceneObject> object, float x, float y, float z) const {
        const Vec3 base = mode == Mode::Add ? ((*object).*property.get)() : Vec3{0};
        ((*object).*property.set)(base + Vec3{x, y, z});
    }
};

/// Sets or adds to one axis, and keeps the other two.
template <Mode mode, int axis>
struct OneAxis {
    Property property;

    void operator()(Ref<SceneObject> object, float value) const {
        Vec3 vector = ((*object).*property.get)();
        vector[axis] = mode == Mode::Add ? vector[axis] + value : value;
        ((*object).*property.set)(vector);
    }
};

using SetAll = Whole<Mode::Set>;
using SetX = OneAxis<Mode::Set, 0>;
using SetY = OneAxis<Mode::Set, 1>;
using SetZ = OneAxis<Mode::Set, 2>;
using AddAll = Whole<Mode::Add>;
using AddX = OneAxis<Mode::Add, 0>;
using AddY = OneAxis<Mode::Add, 1>;
using AddZ = OneAxis<Mode::Add, 2>;

}  // namespace TransformEdit
