#pragma once

#include "blocks/switches/switch_object.h"
#include "core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"

/// The dog from the kennel: once let out, it trots round to its food, barks at it, and then makes off to the right.
class Stage_46_Enemy final : public Component {
public:
    /// Its whole walk, from where it stands.
    void Run();

private:
    static constexpr Vec3 kOut{-4.126f, 0, -1.72f};
    static constexpr Vec3 kAtFood{3.04f, 0, -1.41f};
    static constexpr Vec3 kGone{10, 0, -1.41f};
    static constexpr Vec3 kFacingRight{0, 90, 0};
    static constexpr Vec3 kFacingFood{0, 0, 0};
    static constexpr float kOutSeconds = 1;
    static constexpr float kWalkSeconds = 2.5f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kBarkSeconds = 5;

    Ref<Animator> _anim;

    void FirstActive() override;

    /// At its own height.
    Vec3 Level(Vec3 at, float y) const { return {at.x, y, at.z}; }
};

/// The villain sits under a shelf that a crate weighs on, with a saw hung over him. A shot at the kennel lets the dog
/// out to bark at its food; once the food is gone the crate is heavy. A shot at the chair that props the shelf, and one
/// at the stick that holds the saw. While it is there, a target whose animator is off can still be killed.
class Stage_46 final : public Singleton<Stage_46> {
public:
    /// The dog's part: its food goes, and the crate gets heavy.
    void HideFood();

private:
    static constexpr float kHeavyBox = 10;
    static constexpr float kDogLeavesAfter = 0.5f;

    Ref<SwitchObject> FakeChair;
    List<Ref<SwitchObject>> FakeHouse;
    Ref<SwitchObject> Stick;
    Ref<SceneObject> Chair;
    Ref<SceneObject> House;
    Ref<RigidBody> Saw;
    Ref<RigidBody> Box;
    Ref<SceneObject> Food;
    Ref<Stage_46_Enemy> Dog;
    FIELDS(FakeChair, FakeHouse, Stick, Chair, House, Saw, Box, Food, Dog)

    bool _removeHouse = false;

    void Enabled() override;

    void RemoveChair(bool, Ref<SceneObject>);
    void DropSaw(bool, Ref<SceneObject>);
    void RemoveHouse(bool, Ref<SceneObject> g);
};
