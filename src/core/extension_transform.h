#pragma once

#include "engine/scene/component.h"
#include "framework/utility/transform_extension.h"

/// The game's transform helpers: one-axis setters such as `SetPosY(object, 5)`, and searches by name. Searches run
/// depth first, parents before children, and go into hidden objects.
namespace ExtensionTransform {

inline constexpr TransformEdit::SetX SetPosX{TransformEdit::kPosition};
inline constexpr TransformEdit::SetY SetPosY{TransformEdit::kPosition};
inline constexpr TransformEdit::SetZ SetPosZ{TransformEdit::kPosition};
inline constexpr TransformEdit::AddX AddPosX{TransformEdit::kPosition};
inline constexpr TransformEdit::AddY AddPosY{TransformEdit::kPosition};
inline constexpr TransformEdit::AddZ AddPosZ{TransformEdit::kPosition};

inline constexpr TransformEdit::SetX SetLocalPosX{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::SetY SetLocalPosY{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::SetZ SetLocalPosZ{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddX AddLocalPosX{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddY AddLocalPosY{TransformEdit::kLocalPosition};
inline constexpr TransformEdit::AddZ AddLocalPosZ{TransformEdit::kLocalPosition};

inline constexpr TransformEdit::SetX SetScaleX{TransformEdit::kLocalScale};
inline constexpr TransformEdit::SetY SetScaleY{TransformEdit::kLocalScale};
inline constexpr TransformEdit::SetZ SetScaleZ{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddX AddScaleX{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddY AddScaleY{TransformEdit::kLocalScale};
inline constexpr TransformEdit::AddZ AddScaleZ{TransformEdit::kLocalScale};

inline constexpr TransformEdit::SetX SetAngleX{TransformEdit::kAngles};
inline constexpr TransformEdit::SetY SetAngleY{TransformEdit::kAngles};
inline constexpr TransformEdit::SetZ SetAngleZ{TransformEdit::kAngles};
inline constexpr TransformEdit::AddX AddAngleX{TransformEdit::kAngles};
inline constexpr TransformEdit::AddY AddAngleY{TransformEdit::kAngles};
inline constexpr TransformEdit::AddZ AddAngleZ{TransformEdit::kAngles};

inline constexpr TransformEdit::SetX SetLocalAngleX{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::SetY SetLocalAngleY{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::SetZ SetLocalAngleZ{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddX AddLocalAngleX{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddY AddLocalAngleY{TransformEdit::kLocalAngles};
inline constexpr TransformEdit::AddZ AddLocalAngleZ{TransformEdit::kLocalAngles};

using TransformExtension::GetForwardDiffPoint;
using TransformExtension::GetForwardRotation2D;
using TransformExtension::LookAt2D;

Vec2 position2D(Ref<SceneObject> object);
Vec2 localPosition2D(Ref<SceneObject> object);
std::vector<Ref<SceneObject>> children(Ref<SceneObject> object);

/// The first descendant of exactly that name.
Ref<SceneObject> FindChild(Ref<SceneObject> self, std::string_view name);
/// The first descendant whose name contains `name`.
Ref<SceneObject> FindDeepChild(Ref<SceneObject> self, std::string_view name);
/// Every such descendant, without looking inside one.
std::vector<Ref<SceneObject>> FindDeepChilds(Ref<SceneObject> self, std::string_view name);
/// The first such descendant and those of its siblings that match too.
std::vector<Ref<SceneObject>> FindSameDeepChilds(Ref<SceneObject> self, std::string_view name);

/// The `T` of the first descendant of exactly that name that has one.
template <class T>
Ref<T> FindChild(Ref<SceneObject> self, std::string_view name) {
    for (const Ref<SceneObject> object : self->Subtree()) {
        if (object != self && object->Name() == name && object->Get<T>()) return object->Get<T>();
    }
    return {};
}

/// The first `T`, on the object itself or an active descendant, whose object's name contains `name`.
template <class T>
Ref<T> FindChild2(Ref<SceneObject> self, std::string_view name) {
    for (const Ref<T> component : self->GetAllInChildren<T>()) {
        if (component->Object()->NameContains(name)) return component;
    }
    return {};
}

/// Calls the action on the object and then on every descendant.
void ActionRecursively(Ref<SceneObject> object, const std::function<void(Ref<SceneObject>)>& action);
/// Hiding an absent object does nothing.
void SetActive(Ref<SceneObject> object, bool active);
bool activeInHierarchy(Ref<SceneObject> object);
void SetChildsLayer(Ref<SceneObject> object, int layer);

}  // namespace ExtensionTransform
