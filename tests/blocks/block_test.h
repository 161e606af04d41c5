#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

/// Small scenes in the real game, on a ground whose top is at height 0. They may use three plain pieces:
/// `test/box` (solid and drawn), `test/zone` (a kinematic trigger) and `test/faller` (a falling box).
class BlockTest : public GameTest {
protected:
    /// Loads a stage with these lines as its objects, and leaves it waiting for the start tap.
    void Load(const std::string& objects, int position = kPlainPosition) {
        Resources::Provide("test/box", "{params: {size: 1}, model: [{box: $size}], BoxCollider: {size: $size}}");
        Resources::Provide("test/zone",
                           "{params: {size: 1}, RigidBody: {kinematic: true},"
                           " BoxCollider: {size: $size, trigger: true, shotsPass: true}}");
        Resources::Provide("test/faller", "{use: test/box, RigidBody: {}}");
        BootStage("Stage: {}\nobjects:\n- {name: Ground, use: test/box, at: [0, -0.5], size: [60, 1, 60]}\n" + objects,
                  position);
    }
    void Play(const std::string& objects) {
        Load(objects);
        StartTap();
    }

    /// Seconds until the stage ends, or the limit.
    float RunToEnd(float limit = 8) {
        const double start = Time::RealNow();
        RunUntil([] { return State() != EGameState::RACE; }, limit);
        return static_cast<float>(Time::RealNow() - start);
    }

    static Vec3 At(std::string_view name) { return Find(name)->Position(); }
    static bool IsAlive(std::string_view name) { return Find<Animator>(name)->IsEnabled(); }
    /// Active objects whose names start so.
    static int Count(std::string_view prefix) {
        int count = 0;
        for (const Ref<SceneObject> root : Scenes::Roots()) {
            for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
                count += object->IsActive() && object->Name().starts_with(prefix);
            }
        }
        return count;
    }
};
