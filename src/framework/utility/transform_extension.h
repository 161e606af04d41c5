#pragma once

#include "framework/utility/transform_edit.h"

/// The framework's transform helpers: `SetPosition(object, x, y, z)`, `SetPositionY(object, y)` and their kin.
namespace TransformExtension {

inline constexpr TransformEdit::SetAll SetPosition{TransformEdit::POSITION};
inline constexpr TransformEdit::SetX SetPositionX{TransformEdit::POSITION};
inline constexpr TransformEdit::SetY SetPositionY{TransformEdit::POSITION};
inline constexpr TransformEdit::SetZ SetPositionZ{TransformEdit::POSITION};
inline constexpr TransformEdit::AddAll AddPosition{TransformEdit::POSITION};
inline constexpr TransformEdit::AddX AddPositionX{TransformEdit::POSITION};
inline constexpr TransformEdit::AddY AddPositionY{TransformEdit::POSITION};
inline constexpr TransformEdit::AddZ AddPositionZ{TransformEdit::POSITION};

inline constexpr TransformEdit::SetAll SetLocalPosition{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::SetX SetLocalPositionX{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::SetY SetLocalPositionY{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::SetZ SetLocalPositionZ{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::AddAll AddLoacalPosition{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::AddX AddLoacalPositionX{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::AddY AddLoacalPositionY{TransformEdit::LOCAL_POSITION};
inline constexpr TransformEdit::AddZ AddLoacalPositionZ{TransformEdit::LOCAL_POSITION};

inline constexpr TransformEdit::SetAll SetLocalScale{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::SetX SetLocalScaleX{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::SetY SetLocalScaleY{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::SetZ SetLocalScaleZ{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::AddAll AddLoacalScale{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::AddX AddLoacalScaleX{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::AddY AddLoacalScaleY{TransformEdit::LOCAL_SCALE};
inline constexpr TransformEdit::AddZ AddLoacalScaleZ{TransformEdit::LOCAL_SCALE};

inline constexpr TransformEdit::SetAll SetEulerAngles{TransformEdit::ANGLES};
inline constexpr TransformEdit::SetX SetEulerAngleX{TransformEdit::ANGLES};
inline constexpr TransformEdit::SetY SetEulerAngleY{TransformEdit::ANGLES};
inline constexpr TransformEdit::SetZ SetEulerAngleZ{TransformEdit::ANGLES};
inline constexpr TransformEdit::AddAll AddEulerAngles{TransformEdit::ANGLES};
inline constexpr TransformEdit::AddX AddEulerAngleX{TransformEdit::ANGLES};
inline constexpr TransformEdit::AddY AddEulerAngleY{TransformEdit::ANGLES};
inline constexpr TransformEdit::AddZ AddEulerAngleZ{TransformEdit::ANGLES};

inline constexpr TransformEdit::SetAll SetLocalEulerAngles{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::SetX SetLocalEulerAngleX{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::SetY SetLocalEulerAngleY{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::SetZ SetLocalEulerAngleZ{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::AddAll AddLoacalEulerAngles{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::AddX AddLoacalEulerAngleX{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::AddY AddLoacalEulerAngleY{TransformEdit::LOCAL_ANGLES};
inline constexpr TransformEdit::AddZ AddLoacalEulerAngleZ{TransformEdit::LOCAL_ANGLES};

inline std::vector<Ref<SceneObject>> GetChildren(Ref<SceneObject> object) {
    return object->Children();
}

/// The angle by which artwork that points along `forward` is already turned: 90 for straight up, and 0 otherwise.
float GetForwardDiffPoint(Vec2 forward);
/// The turn about z that points such artwork at the target.
Quat GetForwardRotation2D(Ref<SceneObject> self, Vec3 target, Vec2 forward);
void LookAt2D(Ref<SceneObject> self, Vec3 target, Vec2 forward);

}  // namespace TransformExtension
