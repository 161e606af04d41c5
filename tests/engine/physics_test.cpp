/*
 * Checks the simulation from the outside: scenes are written as text, played for a while, and
 * compared by position, velocity, sleep and the contact lines that ContactLog gathers. Expected
 * values follow from the sizes and masses in the text, with gravity at 9.81. Tests that loop over
 * cases reload the scene first, so that no body or contact is left over from the case before.
 */
#include "engine/physics/joint.h"
#include "engine/tween/tween.h"
#include "physics_fixture.h"

namespace {

TEST_F(PhysicsTest, EveryShapeLandsOnceAndFallsAsleepWhereItFell) {
    // Each number is the height of the origin at rest, which is how far the shape reaches below
    // it. The hull reaches down to -1, so 1. The scaled box has its centre at 0.25 * -2 = -0.5 and
    // half a height of 1, so it reaches -1.5. A scale of 0 leaves a point.
    const std::pair<const char*, float> shapes[] = {
        {"BoxCollider: {}", 0.5f},
        {"SphereCollider: {}", 0.5f},
        {"CapsuleCollider: {height: 2, axis: x}", 0.5f},
        {"CylinderCollider: {height: 1.6}", 0.8f},
        {"CylinderCollider: {height: 1.6, axis: z}", 0.5f},
        {"HullCollider: {points: [[-1, -1, -1], [1, -1, -1], [1, -1, 1], [-1, -1, 1], [0, 1, 0]]}", 1},
        {"BoxCollider: [{centre: [-1, -1]}, {centre: [1, -1]}]", 1.5f},
        {"scale: [-2, -2, 2], BoxCollider: {centre: [0, 0.25]}", 1.5f},
        {"scale: 0, SphereCollider: {}", 0},
    };
    for (const auto& [shape, height] : shapes) {
        SCOPED_TRACE(shape);
        Reload();
        PlaceOnFloor(fmt::format("- {{name: Thing, at: [3, 9, 1], RigidBody: {{}}, {}}}", shape));
        const auto thing = Watch("Thing");
        const auto floor = Watch("Floor");
        RunSeconds(3);
        EXPECT_TRUE(Near(At("Thing"), {3, height, 1}, 0.03f));
        EXPECT_TRUE(Body("Thing")->IsAsleep());
        // A single line means that the shape neither bounced off and hit again nor lost contact
        // while settling, which would add an "off" line.
        EXPECT_EQ(thing->lines, Lines{"hit Floor"});
        EXPECT_EQ(floor->lines, Lines{"hit Thing"});
        EXPECT_NEAR(thing->lastHit.point.y, 0, 0.02f);
        // The normal points towards the object that hears of the hit, so for the thing on the
        // floor it is up.
        EXPECT_TRUE(Near(thing->lastHit.normal, kUp));
        EXPECT_EQ(floor->lastHit.body, Body("Thing"));
    }
}

TEST_F(PhysicsTest, BallsAndBarrelsRollStraightOverSeamsAndComeToRest) {
    for (const char* shape : {"SphereCollider: {}", "CylinderCollider: {height: 1.4, axis: z}"}) {
        SCOPED_TRACE(shape);
        Reload();
        // The ramp leads on to sixty separate boxes whose tops lie at y 0, which gives a seam
        // every 2 units.
        Place(fmt::format(R"(objects:
- {{name: Ramp, at: [-3, 0.5], rotate: -20, BoxCollider: {{size: [8, 1, 4]}}}}
- {{repeat: 60, at: [$i * 2, -0.5], BoxCollider: {{size: [2, 1, 4]}}}}
- {{name: Roller, at: [-4, 2], RigidBody: {{}}, {}}})",
                          shape));
        ASSERT_TRUE(RunUntil([] { return At("Roller").x > 4; }));
        // Rolling without slipping ties the speed to the spin by the radius of 0.5, and rolling
        // towards +x is a negative spin about z.
        EXPECT_NEAR(Body("Roller")->Spin().z * -0.5f, Body("Roller")->Velocity().x, 0.05f);
        float highest = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                highest = std::max(highest, At("Roller").y);
                return Body("Roller")->IsAsleep();
            },
            40));
        // On the flat the centre lies at 0.5, so a seam may lift the roller by less than 0.01.
        EXPECT_LT(highest, 0.51f);
        EXPECT_NEAR(At("Roller").z, 0, 0.1f);
    }
}

TEST_F(PhysicsTest, AStackStandsAndDropsWhenItsSupportIsHidden) {
    // The shelf's top is at 3, so block 0 is centred at 3.5 and block 7 at 10.5 from the start.
    PlaceOnFloor(R"(
- {name: Shelf, at: [0, 2.5], BoxCollider: {size: [3, 1, 3]}}
- {repeat: 8, name: "Block${i}", at: [0, 3.5 + $i], RigidBody: {}, BoxCollider: {}})");
    RunSeconds(4);
    EXPECT_TRUE(Near(At("Block7"), {0, 10.5f, 0}, 0.04f));
    EXPECT_TRUE(Body("Block7")->IsAsleep());
    // Watching starts after the stack has settled, so the log shows just what hiding the shelf
    // brings about.
    const auto bottom = Watch("Block0");
    Hide(Find("Shelf"));
    RunSeconds(0.6f);
    // A free fall of 0.6 s covers about 1.77, from 10.5 to 8.73. Blocks that slept on in the air,
    // or woke late, would still be above 9.
    EXPECT_LT(At("Block7").y, 9);
    // Hiding a support gives no "off" line, and the bottom block is still above the floor at this
    // moment.
    EXPECT_EQ(bottom->lines, Lines{});
}

TEST_F(PhysicsTest, NothingFastSlipsThroughAThinWallOrTriggerButATeleportDoes) {
    Place(R"(objects:
- {name: Zone, at: [10.3, 0], BoxCollider: {size: [0.05, 9, 9], trigger: true}}
- {name: Wall, at: [20.3, 0], BoxCollider: {size: [0.05, 9, 9]}}
- {name: Shot, RigidBody: {gravity: false, velocity: [500, 0]}, SphereCollider: {radius: 0.1}}
- {name: Tweened, at: [0, 2], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.05}}
- {name: Jumper, at: [9.9, -2], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.05}})");
    const auto zone = Watch("Zone");
    RunFrames(3);
    // Speed is capped at 100, although the text asks for 500.
    EXPECT_FLOAT_EQ(Body("Shot")->Velocity().x, 100);
    // This moves a kinematic body through the zone and the plane of the wall at 40 units a second,
    // by many small writes. It must be noticed like a simulated body.
    zone->Tween().Move(Find("Tweened"), {20, 2, 0}, 0.5f).Eased(Ease::Linear);
    // Goes from one side of the zone to the other in one write, touching it at neither end, so
    // nothing is to be heard.
    Find("Jumper")->SetPosition({10.7f, -2, 0});
    RunSeconds(1);
    EXPECT_EQ(zone->lines, (Lines{"trigger Shot", "left Shot", "trigger Tweened", "left Tweened"}));
    // The wall's near face is at 20.3 - 0.025 = 20.275, and the ball stops its radius of 0.1
    // before it.
    EXPECT_NEAR(At("Shot").x, 20.175f, 0.02f);
}

TEST_F(PhysicsTest, AnObjectOfSeveralCollidersEntersAndLeavesATriggerOnce) {
    // Two boxes and a trigger sphere of the same cart pass through the zone at different times.
    // The zone must count them as one visitor, from the first that enters to the last that leaves.
    Place(R"(objects:
- {name: Zone, at: [5, 0], BoxCollider: {size: 2, trigger: true}}
- {name: Cart, RigidBody: {gravity: false, velocity: [10, 0]}, BoxCollider: [{}, {centre: [-1, 0]}],
   SphereCollider: {trigger: true}})");
    const auto zone = Watch("Zone");
    const auto cart = Watch("Cart");
    RunSeconds(1);
    EXPECT_EQ(zone->lines, (Lines{"trigger Cart", "left Cart"}));
    EXPECT_EQ(cart->lines, (Lines{"trigger Zone", "left Zone"}));
}

TEST_F(PhysicsTest, ContactsNeedABodyOnOneSideAndAreFoundOnlyInAStep) {
    struct Case {
        const char* a;
        const char* b;
        const char* heard;
    };
    // The last field is the word both sides log, or null where they must stay silent. Two
    // kinematic bodies meet through triggers, but a kinematic body against a plain solid is a hit
    // only if it reports all collisions. In the case with a child, the child is called A as well,
    // because the log names the collider's own object.
    const Case cases[] = {
        {"RigidBody: {kinematic: true}, BoxCollider: {trigger: true}", "BoxCollider: {}", "trigger"},
        {"RigidBody: {kinematic: true}, BoxCollider: {}", "BoxCollider: {trigger: true}", "trigger"},
        {"RigidBody: {kinematic: true}, SphereCollider: {trigger: true}",
         "RigidBody: {kinematic: true}, SphereCollider: {trigger: true}", "trigger"},
        {"RigidBody: {kinematic: true}, objects: [{name: A, CapsuleCollider: {trigger: true}}]", "BoxCollider: {}",
         "trigger"},
        {"RigidBody: {kinematic: true, reportsAllCollisions: true}, BoxCollider: {}", "BoxCollider: {}", "hit"},
        {"RigidBody: {kinematic: true}, BoxCollider: {}", "BoxCollider: {}", nullptr},
        {"BoxCollider: {trigger: true}", "BoxCollider: {trigger: true}", nullptr},
        {"RigidBody: {kinematic: true}, BoxCollider: {trigger: true}", "layer: Backdrop, BoxCollider: {}", nullptr},
        {"RigidBody: {kinematic: true}, BoxCollider: {trigger: true}", "BoxCollider: {tapOnly: true}", nullptr},
    };
    for (const Case& test : cases) {
        const std::string text =
            fmt::format("objects:\n- {{name: A, {}}}\n- {{name: B, active: false, {}}}", test.a, test.b);
        SCOPED_TRACE(text);
        Reload();
        Place(text);
        const auto a = Watch("A");
        const auto b = Watch("B");
        RunFrames(5);
        Show(Find("B"));
        // B has just been shown and overlaps A, but no step has run yet, so nothing may be logged.
        EXPECT_EQ(a->lines, Lines{});
        RunFrames(5);
        Hide(Find("B"));
        RunFrames(5);
        // The single line also shows that hiding B adds no "left" or "off" line.
        EXPECT_EQ(a->lines, test.heard ? Lines{test.heard + std::string(" B")} : Lines{});
        EXPECT_EQ(b->lines, test.heard ? Lines{test.heard + std::string(" A")} : Lines{});
    }
}

TEST_F(PhysicsTest, WhatABombMeetsHearsOfItEvenThoughTheBombHidesItself) {
    struct Bomb final : Component {
        int blasts = 0;
        void TriggerEnter(Ref<Collider>) override {
            ++blasts;
            Hide(Object());
        }
    };
    // All three lie at the same place, so the bomb meets both triggers in the same step.
    Place(R"(objects:
- {name: Bomb, RigidBody: {}, SphereCollider: {}}
- {name: First, BoxCollider: {trigger: true}}
- {name: Second, BoxCollider: {trigger: true}})");
    const auto bomb = Find("Bomb")->Add<Bomb>();
    const auto first = Watch("First");
    const auto second = Watch("Second");
    RunFrames(5);
    // The bomb hears of the first trigger and hides itself, which must cut off its own second
    // callback but not the one that the other trigger is owed.
    EXPECT_EQ(bomb->blasts, 1);
    EXPECT_EQ(first->lines, Lines{"trigger Bomb"});
    EXPECT_EQ(second->lines, Lines{"trigger Bomb"});
}

TEST_F(PhysicsTest, ATweenedPlatformCarriesASleepingBodyWithoutSlipOrHop) {
    for (const char* body : {"RigidBody: {kinematic: true}", "tag: Scenery"}) {
        // The ways lead sideways, up, and down at a slant; going down, the platform could drop
        // away from under the crate.
        for (const Vec3 way : {Vec3(8, 0, 0), Vec3(0, 8, 0), Vec3(-6, -6, 0)}) {
            SCOPED_TRACE(fmt::format("{} by {}, {}", body, way.x, way.y));
            Reload();
            // The tween moves the parent, which has no collider. The platform is its child, once
            // as a kinematic body and once without a body.
            Place(fmt::format(R"(objects:
- {{name: Lift, objects: [{{{}, BoxCollider: {{size: [3, 1, 3]}}}}]}}
- {{name: Crate, at: [0, 1], RigidBody: {{}}, BoxCollider: {{}}}})",
                              body));
            const auto crate = Watch("Crate");
            // Gives the crate time to fall asleep, so that the moving platform has to carry a body
            // at rest.
            RunSeconds(2);
            crate->Tween().Move(Find("Lift"), way, 4).Eased(Ease::InOutSine);
            RunSeconds(4.5f);
            // The crate started at height 1, resting on the platform's top at 0.5, and must end
            // with that same offset.
            EXPECT_TRUE(Near(At("Crate"), way + kUp, 0.05f));
            // The one line is the first landing. A hop would add an "off" line and another hit.
            EXPECT_EQ(crate->lines.size(), 1u);
        }
    }
}

TEST_F(PhysicsTest, PushesActOnceAndOnlyOnADynamicBody) {
    using Act = std::function<void(RigidBody&)>;
    // The last number is the speed gained by a mass of 2 in a step of 0.02 s. Force: 100 / 2 *
    // 0.02 = 1. Impulse: 6 / 2 = 3. Acceleration leaves out the mass: 100 * 0.02 = 2. A velocity
    // change is taken as it is. The explosion fades with distance: 400 * (1 - 1/4) = 300, and 300
    // / 2 * 0.02 = 3; at distance 5 it is beyond its radius of 4.
    const std::tuple<const char*, Act, float> cases[] = {
        {"force",
         [](RigidBody& body) {
             body.AddForce({100, 0, 0});
         },
         1},
        {"impulse",
         [](RigidBody& body) {
             body.AddImpulse({6, 0, 0});
         },
         3},
        {"acceleration",
         [](RigidBody& body) {
             body.AddForce({100, 0, 0}, Push::Acceleration);
         },
         2},
        {"change",
         [](RigidBody& body) {
             body.AddForce({5, 0, 0}, Push::VelocityChange);
         },
         5},
        {"explosion",
         [](RigidBody& body) {
             body.AddExplosionForce(400, {-1, 0, 0}, 4);
         },
         3},
        {"out of reach",
         [](RigidBody& body) {
             body.AddExplosionForce(400, {-5, 0, 0}, 4);
         },
         0},
        {"not a number", [](RigidBody& body) { body.AddForce(Vec3(NAN)); }, 0},
        {"frozen",
         [](RigidBody& body) {
             body.SetFrozen(Freeze::X), body.AddImpulse({6, 0, 0});
         },
         0},
    };
    for (const auto& [name, push, speed] : cases) {
        // The push is given while the body is still kinematic. Freed in the same frame, the body
        // takes it; freed a frame later, the push must be gone.
        for (const int framesUntilFree : {0, 1}) {
            SCOPED_TRACE(name);
            Reload();
            const auto body =
                Place("{RigidBody: {kinematic: true, gravity: false, mass: 2}, BoxCollider: {}}")->Get<RigidBody>();
            push(*body);
            RunFrames(framesUntilFree);
            body->SetKinematic(false);
            // With gravity off the speed stays what one push made it. A force that acted on every
            // step would have added up over these frames.
            RunFrames(20);
            EXPECT_TRUE(Near(body->Velocity(), {framesUntilFree == 0 ? speed : 0, 0, 0}));
        }
    }
}

TEST_F(PhysicsTest, BounceAndDragGiveTheHeightAndSpeedThatTheyPromise) {
    PlaceOnFloor(R"(
- {name: Ball, at: [0, 5.5], RigidBody: {}, SphereCollider: {bounce: 0.8}}
- {name: Feather, at: [5, 50], RigidBody: {drag: 10}, SphereCollider: {}})");
    // The first upward speed marks the bounce, so the ball must be on the floor with its centre at
    // its radius.
    ASSERT_TRUE(RunUntil([] { return Body("Ball")->Velocity().y > 0; }));
    EXPECT_NEAR(At("Ball").y, 0.5f, 0.02f);
    ASSERT_TRUE(RunUntil([] { return Body("Ball")->Velocity().y <= 0; }));
    // The ball falls 5 and leaves with 0.8 of its speed; height goes with the square of speed, so
    // it rises to 5 * 0.64 = 3.2.
    EXPECT_NEAR(At("Ball").y - 0.5f, 5 * 0.8f * 0.8f, 0.15f);
    // The fall stops speeding up where drag balances gravity: 9.81 / 10 = 0.981.
    EXPECT_NEAR(Body("Feather")->Velocity().y, -0.981f, 0.01f);
    EXPECT_TRUE(RunUntil([] { return Body("Ball")->IsAsleep(); }, 15));
}

TEST_F(PhysicsTest, AWrittenTransformCarriesDynamicChildrenAndASimulatedOneDoesNot) {
    // The loose box already lies on the floor, at 6 - 5.5 = 0.5, while its parent is still to
    // fall.
    PlaceOnFloor(R"(
- name: Cart
  at: [0, 6]
  RigidBody: {}
  BoxCollider: {}
  objects:
  - {name: Loose, at: [3, -5.5], RigidBody: {}, BoxCollider: {}}
  - {name: Rider, at: [0.2, 0.6], RigidBody: {kinematic: true}, BoxCollider: {}})");
    RunSeconds(3);
    EXPECT_TRUE(Near(At("Cart"), {0, 0.5f, 0}, 0.02f));
    // A kinematic child follows its simulated parent: 0.5 + 0.6 = 1.1.
    EXPECT_TRUE(Near(At("Rider"), {0.2f, 1.1f, 0}, 0.02f));
    // The cart came down by 5.5, and the dynamic child was not taken along.
    EXPECT_TRUE(Near(At("Loose"), {3, 0.5f, 0}, 0.02f));
    Find("Cart")->SetPosition({10, 2, 0});
    RunSeconds(2);
    EXPECT_TRUE(Near(At("Cart"), {10, 0.5f, 0}, 0.02f));
    // Writing the cart's position moved it by 10, and the dynamic child with it, from 3 to 13.
    // Both were lifted by 1.5 as well and have fallen back.
    EXPECT_TRUE(Near(At("Loose"), {13, 0.5f, 0}, 0.02f));
}

TEST_F(PhysicsTest, RaysFollowEveryChangeAtOnce) {
    Place(R"(objects:
- {name: Around, SphereCollider: {}}
- {name: Dust, at: [0, 0, 1], layer: Fragment, BoxCollider: {size: 0.2}}
- {name: Sensor, at: [0, 0, 3], BoxCollider: {trigger: true, shotsPass: true}}
- {name: Aid, at: [0, 0, 5], SphereCollider: {tapOnly: true}}
- {name: Drum, at: [0.3, 0, 9], CylinderCollider: {}})");
    // The ray starts inside Around, which must not count as a hit. Its direction is 7 long, yet
    // distances come out in scene units.
    const Ray ray{{}, {0, 0, 7}};
    const auto names = [](const std::vector<RayHit>& hits) {
        Lines lines;
        for (const RayHit& hit : hits) lines.push_back(hit.object->Name());
        return lines;
    };
    // Dust is absent even with all layers asked for, and so is the tap area.
    EXPECT_EQ(names(Physics::RaycastAll(ray, 100, LayerMask::All())), (Lines{"Sensor", "Drum"}));
    // A shot goes through the sensor but does hit the tap area, the reverse of the plain ray
    // above.
    EXPECT_EQ(names(Physics::CastShotAll(ray)), (Lines{"Aid", "Drum"}));
    // The sensor's near face is at 3 - 0.5 = 2.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, 2.4f));

    const RayHit drum = *Physics::Raycast({{0, 0, 2.5f}, kForward});
    // The ray passes 0.3 beside the drum's axis. With a radius of 0.5 it enters sqrt(0.25 - 0.09)
    // = 0.4 before the middle, at 8.6, and the normal is (-0.3, 0, -0.4) / 0.5.
    EXPECT_TRUE(Near(drum.point, {0, 0, 8.6f}, 0.01f));
    EXPECT_TRUE(Near(drum.normal, {-0.6f, 0, -0.8f}, 0.03f));

    Find<BoxCollider>("Sensor")->SetSize(Vec3(2));
    // No frame has run since the resize, yet the near face is already found at 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Physics::Raycast(ray)->distance, 2);
    Find("Sensor")->SetLayer(2);
    Find<Collider>("Drum")->SetEnabled(false);
    // A plain ray passes over layer 2, and the drum is switched off, so nothing is left to hit.
    EXPECT_FALSE(Physics::Raycast(ray));
    Find("Drum")->SetPosition({20, 0, 0});
    // The bounds of a disabled collider still follow its object.
    EXPECT_TRUE(Find<Collider>("Drum")->WorldBounds().Contains({20.4f, 0.4f, 0}));
}

TEST_F(PhysicsTest, OverlapsAreTheSolidsOfDifferentBodiesThatLieInEachOther) {
    // Most boxes sink 0.3 into the floor; a posed figure, triggers, tap areas, scenery and one body's own colliders
    // may.
    PlaceOnFloor(R"(- {name: Sunk, at: [0, 0.2], RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Wall, at: [20, 1], BoxCollider: {size: [2, 2, 2]}}
- {name: Leaning, at: [18.7, 1], RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Shallow, at: [3, 0.47], RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Sensor, at: [6, 0.2], RigidBody: {kinematic: true}, BoxCollider: {trigger: true}}
- {name: Aid, at: [9, 0.2], RigidBody: {kinematic: true}, BoxCollider: {tapOnly: true}}
- {name: Scenery, at: [12, 0.2], layer: Backdrop, RigidBody: {kinematic: true}, BoxCollider: {}}
- {name: Halves, at: [15, 0.7], RigidBody: {kinematic: true}, BoxCollider: [{}, {centre: [0.5, 0]}]}
- {name: Post, at: [0, 0.5], BoxCollider: {size: [0.4, 3, 0.4]}}
)" + Figure("Man", {30, -0.3f, 0}));
    RunFrames(2);
    Lines found;
    // Overlaps up to 0.06 are left out, which covers the shallow box: it sinks by just 0.03.
    for (const Overlap& overlap : Physics::Overlaps(0.06f)) {
        found.push_back(
            fmt::format("{} {} {:.2f}", overlap.a->Object()->Name(), overlap.b->Object()->Name(), overlap.depth));
    }
    // The depth is the shortest way out. The sunk box leaves the post sideways, 0.5 + 0.2 = 0.7,
    // which is less than going up or down. The leaning box reaches 19.2, and the wall begins at
    // 19.
    EXPECT_EQ(found, (Lines{"Floor Sunk 0.30", "Sunk Post 0.70", "Wall Leaning 0.20"}));
}

TEST_F(PhysicsTest, FragmentsAreReportedAndStoppedButPushNothing) {
    PlaceOnFloor(R"(
- {name: Pin, at: [0, 1], RigidBody: {mass: 0.1}, BoxCollider: {size: [0.3, 2, 0.3]}}
- {name: Chip, at: [-2, 1.8], layer: Fragment, RigidBody: {mass: 50, velocity: [20, 0]}, BoxCollider: {size: 0.3}})");
    const auto pin = Watch("Pin");
    const auto chip = Watch("Chip");
    RunSeconds(0.2f);
    EXPECT_EQ(pin->lines.at(1), "hit Chip");
    EXPECT_EQ(chip->lines.at(0), "hit Pin");
    // Unhindered, the chip would travel 20 * 0.2 = 4 and end near 2, far past the pin.
    EXPECT_LT(At("Chip").x, 0);
    // The chip is 500 times as heavy as the pin and very fast, so the slightest push would show
    // here.
    EXPECT_TRUE(Near(At("Pin"), {0, 1, 0}, 0.005f));
}

// Debris cannot push back what presses it on to a floor, and must give way into that, where it is hidden: a falling
// body, a lift, and scenery that a tween lowers.
TEST_F(PhysicsTest, ChipsPressedOnToAThinFloorStayOnIt) {
    // The first presser falls by itself, the second is a kinematic body and the third has no body.
    // The last two are moved by the tween below.
    const char* pressers[] = {
        "{name: Weight, at: [0, 3.5], RigidBody: {mass: 50}, BoxCollider: {size: [1.2, 1, 1.2]}}",
        "{name: Weight, at: [0, 1.2], RigidBody: {kinematic: true}, BoxCollider: {size: [1.2, 1, 1.2]}}",
        "{name: Weight, at: [0, 1.2], BoxCollider: {size: [1.2, 1, 1.2]}}",
    };
    for (const char* presser : pressers) {
        SCOPED_TRACE(presser);
        Reload();
        Place(fmt::format(R"(objects:
- {{name: Shelf, at: [0, -0.05], BoxCollider: {{size: [6, 0.1, 6]}}}}
- {{name: Chip, at: [0.2, 0.1], layer: Fragment, RigidBody: {{mass: 0.2}},
   HullCollider: {{points: [[-0.2, -0.1, -0.2], [0.2, -0.1, -0.2], [0.2, -0.1, 0.2], [-0.2, -0.1, 0.2], [0, 0.1, 0]]}}}}
- {})",
                          presser));
        RunSeconds(0.5f);
        // At 0.3 the weight's underside is at -0.2, below the whole shelf, so no room is left for
        // the chip between them.
        if (!Body("Weight") || Body("Weight")->IsKinematic())
            Find<BoxCollider>("Weight")->Tween().Move(Find("Weight"), {0, 0.3f, 0}, 0.5f);
        // The hull reaches 0.1 below its origin and the shelf's top is at 0, so a chip that still
        // lies on the shelf is at about 0.1.
        EXPECT_GT(LowestOver("Chip", 2), 0.08f);
        // Resting on the shelf, the falling weight is at 0.5. Held up by the chip, which is 0.2
        // high, it would stay at 0.7.
        EXPECT_LT(At("Weight").y, 0.7f);
    }
}

// The foot of a post that stood in a bed of spikes, whose solid ends halfway up them, drops to the floor among them.
TEST_F(PhysicsTest, AChipMadeInsideASolidIsNotPushedOutThroughTheFloorBelow) {
    // The bed fills 0 to 0.9 and the chip starts at 0.15, deep inside it, with the thin shelf
    // directly below.
    Place(R"(objects:
- {name: Shelf, at: [0, -0.05], BoxCollider: {size: [6, 0.1, 6]}}
- {name: Bed, at: [0, 0.45], BoxCollider: {size: [3, 0.9, 3]}}
- {name: Chip, at: [0.2, 0.15], layer: Fragment, RigidBody: {mass: 0.2},
   HullCollider: {points: [[-0.2, -0.1, -0.2], [0.2, -0.1, -0.2], [0.2, -0.1, 0.2], [-0.2, -0.1, 0.2], [0, 0.1, 0]]}})");
    EXPECT_GT(LowestOver("Chip", 2), 0.08f);
    // The chip must sink the remaining 0.05 to the shelf, neither held in place by the bed nor
    // thrown out of it.
    EXPECT_NEAR(At("Chip").y, 0.1f, 0.01f);
}

TEST_F(PhysicsTest, JointsHoldUntilTheyOrTheirOtherBodyGo) {
    Place(R"(objects:
- {name: Post, RigidBody: {kinematic: true}}
- {name: Sign, at: [2, 0], RigidBody: {}, BoxCollider: {}, FixedJoint: {connected: Post}}
- {name: Flap, at: [0, 0, 5], RigidBody: {}, BoxCollider: {size: [2, 0.2, 1], centre: [1, 0]}, HingeJoint: {limits: [-30, 80]}}
- {name: Bob, at: [0, 0, 10], RigidBody: {}, SphereCollider: {}, SpringJoint: {stiffness: 20, damping: 3}})");
    RunSeconds(5);
    EXPECT_TRUE(Near(At("Sign"), {2, 0, 0}, 0.02f));
    // The flap's box lies to one side of the hinge, so its weight turns it down until the lower
    // limit of -30 degrees holds it.
    EXPECT_TRUE(Near(Find("Flap")->Right(), AboutAxis(kForward, -30) * kRight, 0.02f));
    // The spring stretches until it bears the weight: 9.81 / 20 = 0.49 for a mass of 1.
    EXPECT_NEAR(At("Bob").y, -9.81f / 20, 0.05f);
    // Frees the sign by removing the body it hangs on, and the flap by removing the joint itself.
    // A second of free fall is about 4.9, so both must be below -4.
    Destroy(Find("Post"));
    DestroyComponent(Find<HingeJoint>("Flap"));
    RunSeconds(1);
    EXPECT_LT(At("Sign").y, -4);
    EXPECT_LT(At("Flap").y, -4);
}

TEST_F(PhysicsTest, AHingedBridgeBearsALoad) {
    // Both ends of the bridge are kinematic: Tile0, and Tile10 through the test for $i == 9. The
    // nine tiles between them hang on their hinges alone.
    Place(R"(objects:
- {name: Tile0, RigidBody: {kinematic: true}, BoxCollider: {size: [1, 0.2, 2]}}
- {repeat: 10, name: "Tile${i + 1}", at: [$i + 1, 0], RigidBody: {kinematic: $i == 9}, BoxCollider: {size: [1, 0.2, 2]},
   HingeJoint: {connected: "Tile${i}", anchor: [-0.5, 0]}}
- {name: Load, at: [5, 1], RigidBody: {mass: 10}, BoxCollider: {}})");
    RunSeconds(8);
    // On a level deck the load would lie at 0.1 + 0.5 = 0.6, so the bridge may sag by about 1.1.
    EXPECT_GT(At("Load").y, -0.5f);
    EXPECT_NEAR(Body("Load")->Velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, ARagdollComesToRestInOnePieceAndCanBeCarriedOff) {
    PlaceOnFloor(Figure("Man", {}));
    const auto man = Watch("Man");
    // Poses one arm before the fall, so the joints have to take over from a stance other than the
    // one they were built in.
    Find("ArmR")->SetLocalAngles({0, 0, 140});
    RunFrames(5);
    Fell(Find("Man"), {1, 0, 0.5f});
    const auto isWhole = [] {
        return std::ranges::all_of(Find("Hips")->GetAllInChildren<RagdollJoint>(), [](Ref<RagdollJoint> joint) {
            // The farthest joint is the head's, 0.8 from the chest's origin. A limb more than 0.9
            // from its parent has therefore come loose, and a speed of 10 means that the joints
            // are tearing at each other.
            return glm::length(joint->Object()->LocalPosition()) < 0.9f &&
                   glm::length(joint->Get<RigidBody>()->Velocity()) < 10;
        });
    };
    // Checks the figure each time it is asked, so a joint that stretches and snaps back before the
    // end is caught too.
    const auto rests = [&] {
        EXPECT_TRUE(isWhole());
        return Body("Hips")->IsAsleep();
    };
    EXPECT_TRUE(RunUntil(rests, 5));
    EXPECT_LT(At("Head").y, 0.6f);
    // The limbs fell, but the root stays where it was placed.
    EXPECT_EQ(At("Man"), Vec3(0));
    EXPECT_EQ(man->lines, Lines{"trigger Floor"});

    const float x = At("Hips").x;
    man->Tween().Move(Find("Man"), {10, 0, 0}, 1);
    // The hips are still asleep from the first fall, so the wait below could end at once if the
    // move had not begun.
    RunSeconds(0.2f);
    EXPECT_TRUE(RunUntil(rests, 5));
    // Moving the root carries the limbs along, though they are simulated by now.
    EXPECT_NEAR(At("Hips").x, x + 10, 0.3f);
}

}  // namespace
