#pragma once

#include "engine/scene/component.h"

/// How objects break. Each plain scene load starts with these values.
struct FractureSettings {
    int fragmentCount = 20;
    /// When absent: the fragments' own layer, which rays skip and which pushes nothing.
    std::optional<int> layer;
    /// Game seconds until a fragment is gone.
    float lifetime = 3;
    /// Gets each newly made fragment before it is first shown, to add components to it.
    std::function<void(Ref<SceneObject>)> prepareFragment;
};

/// Breaks what an object and its descendants draw into convex pieces, named "fragment" and a number.
/// The source stops colliding at once and is destroyed at the end of the frame. Hidden objects can be broken.
class Fracture {
public:
    /// Gets exactly 0 if the object had not been cracked and was left untouched, and more than 0 otherwise.
    using Report = std::function<void(float seconds)>;

    /// Prepares the object for `Burst`.
    static void Crack(Ref<SceneObject> object);
    /// Breaks a cracked object. It reports once, inside the call; what is broken or gone is left as it is.
    static void Burst(Ref<SceneObject> object, const Report& report = {});
    /// Breaks the object, cracked or not.
    static void Explode(Ref<SceneObject> object);

    static FractureSettings& Settings();
    /// Removes every fragment, flying or pooled.
    static void ClearPool();
};

/// Optional, on an object that may be broken: says how.
class Breakable final : public Component {
public:
    static constexpr float kUsualSpeed = 4.5f;

    /// The source is hidden and not destroyed.
    bool keep = false;
    /// How fast the pieces fly apart.
    float speed = kUsualSpeed;
    /// In place of the setting's count.
    std::optional<int> fragments;
    FIELDS(keep, speed, fragments)
};
