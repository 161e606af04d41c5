/*
 * Gives the physics tests a floor to place things on, short ways to reach objects by name, a log
 * of contacts and a jointed figure. A test usually places its scene, watches the objects it cares
 * about, runs some time and compares the logged lines. The figure stands as posed while its limbs
 * are kinematic, and Fell hands them over to the simulation.
 */
#pragma once

#include <algorithm>

#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Notes the contacts that its object hears of, as "trigger Zone", "left Zone", "hit Floor" and "off Floor".
class ContactLog final : public Component {
public:
    std::vector<std::string> lines;
    // Holds the latest hit alone; a new one overwrites it, and leaving does not clear it.
    Collision lastHit;

private:
    void TriggerEnter(Ref<Collider> other) override { lines.push_back("trigger " + other->Object()->Name()); }
    void TriggerExit(Ref<Collider> other) override { lines.push_back("left " + other->Object()->Name()); }
    void CollisionEnter(const Collision& collision) override {
        lines.push_back("hit " + collision.object->Name());
        lastHit = collision;
    }
    void CollisionExit(const Collision& collision) override { lines.push_back("off " + collision.object->Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// Places a list of objects over a floor whose top is at y 0.
    Ref<SceneObject> PlaceOnFloor(std::string_view objects) {
        // The floor is 2 high and centred at -1, so it spans -2 to 0. The given text continues
        // this list and must start with an item of its own, at the same indentation.
        return Place("objects:\n- {name: Floor, BoxCollider: {size: [200, 2, 60], centre: [0, -1]}}\n" +
                     std::string(objects));
    }
    static Ref<RigidBody> Body(std::string_view name) { return Find<RigidBody>(name); }
    static Vec3 At(std::string_view name) { return Find(name)->Position(); }
    // Contacts that began before this call are not in the log, so the moment of watching matters.
    static Ref<ContactLog> Watch(std::string_view name) { return Find(name)->Add<ContactLog>(); }

    /// The lowest that the object's origin comes over so many seconds of play, from where it is now.
    float LowestOver(std::string_view name, float seconds) {
        float lowest = At(name).y;
        RunUntil(
            [&] {
                lowest = std::min(lowest, At(name).y);
                // Returning false keeps the run going for the full time, with a look at the height
                // each time it is asked.
                return false;
            },
            seconds);
        return lowest;
    }

    /// A list item: a figure of eleven kinematic limbs under a root with a trigger.
    static std::string Figure(std::string_view name, Vec3 at) {
        // The sign of the length tells which way the limb points from its joint. With -0.55 the
        // capsule is 0.55 high and centred at -0.275, so it hangs down; with 0.8 it rises.
        const auto limb = [](std::string_view limbName, Vec2 place, float length, std::string_view child = {}) {
            return fmt::format(
                "{{name: {}, at: [{}, {}], layer: Enermy, RigidBody: {{kinematic: true}}, RagdollJoint: {{}}, "
                "CapsuleCollider: {{radius: 0.17, height: {}, centre: [0, {}]}}, objects: [{}]}}",
                limbName, place.x, place.y, std::abs(length), length / 2, child);
        };
        // Makes a right limb and its mirror image at the opposite x. The lower half is jointed
        // where the upper one ends, at -0.55.
        const auto pair = [&](std::string_view limbName, Vec2 place) {
            const std::string lower = limb("Lower", {0, -0.55f}, -0.55f);
            return limb(fmt::format("{}R", limbName), place, -0.55f, lower) + ", " +
                   limb(fmt::format("{}L", limbName), {-place.x, place.y}, -0.55f, lower);
        };
        const std::string chest =
            limb("Chest", {0, 0.2f}, 0.8f, limb("Head", {0, 0.8f}, 0.6f) + ", " + pair("Arm", {0.3f, 0.7f}));
        // The legs reach the floor exactly: 1.15 - 0.05 - 0.55 - 0.55 = 0. The trigger around the
        // figure spans 0 to 2.8.
        return fmt::format(
            "- {{name: {}, at: [{}, {}, {}], layer: Enermy, RigidBody: {{kinematic: true}}, "
            "CapsuleCollider: {{radius: 0.6, height: 2.8, centre: [0, 1.4], trigger: true}}, objects: ["
            "{{name: Hips, at: [0, 1.15], layer: Enermy, RigidBody: {{kinematic: true}}, "
            "BoxCollider: {{size: [0.7, 0.4, 0.4]}}, objects: [{}, {}]}}]}}\n",
            name, at.x, at.y, at.z, chest, pair("Leg", {0.2f, -0.05f}));
    }
    static void Fell(Ref<SceneObject> figure, Vec3 velocity) {
        for (const Ref<RigidBody> body : figure->GetAllInChildren<RigidBody>()) {
            body->SetKinematic(false);
            // The speed grows with height, so the figure topples about its feet: a limb at height
            // 2 gets twice the given velocity, one at the floor none.
            body->SetVelocity(velocity * body->Object()->Position().y);
        }
    }
};
