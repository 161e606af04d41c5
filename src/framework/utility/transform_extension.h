/*
 * Names ready-made function objects, each joining an operation from TransformEdit (set or add,
 * whole vector or one axis) with the getter and setter of one property. A call reads the vector if
 * it needs the old value, changes it and writes it back through the setter in one go. They hold no
 * state besides those member pointers, and they need an object that exists, since they dereference
 * it without asking.
 */
#pragma once

#include "framework/utility/transform_edit.h"

/// The framework's transform helpers: `SetPosition(object, x, y, z)`, `SetPositionY(object, y)` and their kin.
namespace TransformExtension {

// On a position of (1, 2, 3), SetPositionX with 5 writes (5, 2, 3) and AddPositionX with 5 writes
// (6, 2, 3).
inline constexpr TransformEdit::SetAll SetPosition{TransformEdit::kPosition};
inline constexpr TransformEdit::SetX SetPositionX{TransformEdit::kPosition};
inline constexpr TransformEdit::SetY SetPositionY{TransformEdit::kPosition};
inline constexpr TransformEdit::SetZ SetPositionZ{TransformEdit::kPosition};
inline constexpr TransformEdit::AddAll AddPosition{TransformEdit::kPosition};
inline constexpr TransformEdit::AddX AddPositionX{TransformEdit::kPosition};
inline constexpr TransformEdit::AddY AddPositionY{TransformEdit::kPosition};
inline constexpr TransformEdit::AddZ AddPositionZ{TransformEdit::kPosition};

// These read and write through LocalPosition and SetLocalPosition, so an added offset is counted
// in local coordinates, not in those of Position.
inline constexpr TransformEdit::SetAll SetLocalPosition{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::SetX SetLocalPositionX{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::SetY SetLocalPositionY{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::SetZ SetLocalPositionZ{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddAll AddLoacalPosition{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddX AddLoacalPositionX{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddY AddLoacalPositionY{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddZ AddLoacalPositionZ{TransformEdit::kLocalPosition};

// Adding is a sum and not a factor: 1 added to each axis of a scale of (2, 2, 2) gives (3, 3, 3).
inline constexpr TransformEdit::SetAll SetLocalScale{TransformEdit::kLocalScale};
inline constexpr TransformEdit::SetX SetLocalScaleX{TransformEdit::kLocalScale};
inline constexpr TransformEdit::SetY SetLocalScaleY{TransformEdit::kLocalScale};
inline constexpr TransformEdit::SetZ SetLocalScaleZ{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddAll AddLoacalScale{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddX AddLoacalScaleX{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddY AddLoacalScaleY{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddZ AddLoacalScaleZ{TransformEdit::kLocalScale};

// Angles are added as plain numbers, axis by axis, and are not wrapped here: 20 added to a z of
// 350 hands 370 to SetAngles.
inline constexpr TransformEdit::SetAll SetEulerAngles{TransformEdit::kAngles};
inline constexpr TransformEdit::SetX SetEulerAngleX{TransformEdit::kAngles};
inline constexpr TransformEdit::SetY SetEulerAngleY{TransformEdit::kAngles};
inline constexpr TransformEdit::SetZ SetEulerAngleZ{TransformEdit::kAngles};
inline constexpr TransformEdit::AddAll AddEulerAngles{TransformEdit::kAngles};
inline constexpr TransformEdit::AddX AddEulerAngleX{TransformEdit::kAngles};
inline constexpr TransformEdit::AddY AddEulerAngleY{TransformEdit::kAngles};
inline constexpr TransformEdit::AddZ AddEulerAngleZ{TransformEdit::kAngles};

// The sum is taken on the three local angles, which is not the same as applying one rotation after
// another when several axes are involved.
inline constexpr TransformEdit::SetAll SetLocalEulerAngles{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::SetX SetLocalEulerAngleX{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::SetY SetLocalEulerAngleY{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::SetZ SetLocalEulerAngleZ{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddAll AddLoacalEulerAngles{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddX AddLoacalEulerAngleX{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddY AddLoacalEulerAngleY{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddZ AddLoacalEulerAngleZ{TransformEdit::kLocalAngles};

inline std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> object) {
    return object->Children();
}

/// The angle by which artwork that points along `forward` is already turned: 90 for straight up, and 0 otherwise.
float GetForwardDiffPoint(Vec2 forward);
/// The turn about z that points such artwork at the target.
Quat GetForwardRotation2D(Ref<SceneObject> self, Vec3 target, Vec2 forward);
// Replaces the whole rotation, so a tilt about x or y is lost. Only the x and y of the two
// positions count.
void LookAt2D(Ref<SceneObject> self, Vec3 target, Vec2 forward);

}  // namespace TransformExtension
