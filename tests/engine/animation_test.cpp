/*
 * Plays clips from YAML on people, animals and bare objects and checks the state, the pose, the
 * calls and the errors that come of it. Animator picks a state from parameters, triggers and poses
 * and blends between clips, while ClipPlayer plays a named clip and then lets go of the object.
 * Frames have to run before most results can be read. The last tests switch the Animator off and
 * leave the body to the ragdoll's physics.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace {

// Lets a clip's calls be counted. CALLS makes Count available by name to clip data, and
// REGISTER_COMPONENT lets a template name the component.
class ClipCallCounter final : public Component {
public:
    void Count() { ++calls; }
    int calls = 0;

private:
    CALLS(Count)
};

REGISTER_COMPONENT(ClipCallCounter)

using Animation = EngineTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Animation, APersonPlaysWhatMattersMost) {
    struct Step {
        const char* what;
        std::function<void(Animator&)> act;
        const char* state;
    };
    // The steps run in order on one animator, and each builds on the parameters left by those
    // before it. They show what wins: death over all, then urgent rules such as Grounded, then a
    // held pose, then triggers, then ordinary rules such as Speed_f, and the start clip last.
    const Step steps[] = {
        {"defaults leave the start clip", [](Animator& a) { a.SetInteger("Animation_int", 0); }, "sit"},
        {"unknown names are ignored", [](Animator& a) { a.SetBool("Nope", true), a.SetTrigger("Nope"); }, "sit"},
        {"a rule's change ends it", [](Animator& a) { a.SetFloat("Speed_f", 0.5f); }, "walk"},
        {"a trigger beats the rules", [](Animator& a) { a.SetTrigger("IsFalling"); }, "fall"},
        {"until they change", [](Animator& a) { a.SetFloat("Speed_f", 1); }, "run"},
        {"a pose", [](Animator& a) { a.SetInteger("Action", 3), a.SetTrigger("ChangeAction"); }, "carry"},
        {"outlasts a mover", [](Animator& a) { a.SetFloat("Speed_f", 0); }, "carry"},
        {"a number alone does nothing", [](Animator& a) { a.SetInteger("Action", 1); }, "carry"},
        {"an urgent rule interrupts", [](Animator& a) { a.SetBool("Grounded", false); }, "fall"},
        {"and gives the pose back", [](Animator& a) { a.SetBool("Grounded", true); }, "carry"},
        {"released", [](Animator& a) { a.SetTrigger("IsIdle"), a.SetInteger("Animation_int", 6); }, "idle_salute"},
        {"a state leads on", [](Animator& a) { a.Play("Character_Handgun_Shoot"); }, "aim"},
        {"an unmapped pose", [](Animator& a) { a.StrikePose(9); }, "idle_salute"},
        {"the template's own trigger", [](Animator& a) { a.SetTrigger("Hooray"); }, "cheer"},
        {"death beats all", [](Animator& a) { a.SetBool("Death_b", true), a.StrikePose(1); }, "die"},
    };
    const Ref<Animator> animator =
        Place("{use: person, start: sit, poses: {1: lie, 3: carry}, Animator: {triggers: {Hooray: cheer}}}")
            ->Get<Animator>();
    for (const Step& step : steps) {
        step.act(*animator);
        // Leaves time for the blend, and for a state such as the handgun shot to lead on to the
        // next.
        RunSeconds(0.6f);
        EXPECT_EQ(animator->State(), step.state) << step.what;
    }
}

TEST_F(Animation, PosesBlendFreezeAndDoNotRestart) {
    const Ref<Animator> animator = Place(R"(
        Animator:
          clips:
            still: {loop: true, tracks: {Arm: {scale: 2}}}
            slide: {length: 10, tracks: {Arm: {offset: {0: [0, 0, 0], 10: [10, 0, 0]}, linear: true}}}
          poses: {1: slide}
        objects: [{name: Arm, at: [0, 3, 0]}])")
                                       ->Get<Animator>();
    const Ref<SceneObject> arm = Find("Arm");
    EXPECT_TRUE(Near(arm->LocalScale(), Vec3(2))) << "posed before the first frame";
    RunFrames(1);

    const uint32_t jumps = arm->JumpCount();
    animator->StrikePose(1);
    // The scale goes from 2 in still to the rest value 1, so half-way is about 1.5.
    RunFrames(4);
    EXPECT_NEAR(arm->LocalScale().x, 1.5f, 0.3f) << "half-way through the cross-fade";
    // Striking the same pose again must not start it over. The clip moves 1 unit a second, and 4 +
    // 56 frames are one second, so the arm is at x 1. The offset is added to its resting place,
    // which keeps y at 3.
    animator->StrikePose(1);
    RunFrames(56);
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 3, 0}));
    EXPECT_TRUE(Near(arm->LocalScale(), Vec3(1))) << "what the clip does not key is back at rest";
    EXPECT_EQ(arm->JumpCount(), jumps) << "physics must sweep animated motion";

    animator->SetEnabled(false);
    // These 30 frames must not count: the clip goes on from x 1 when it is enabled again, and one
    // second at speed 3 brings it to 4.
    RunFrames(30);
    EXPECT_TRUE(Near(arm->LocalPosition(), {1, 3, 0}));
    animator->SetEnabled(true);
    animator->SetSpeed(3);
    RunFrames(60);
    EXPECT_TRUE(Near(arm->LocalPosition(), {4, 3, 0}));

    animator->SetController(Read<AnimatorController>(Data::Parse("clips: {up: {tracks: {Arm: {scale: 3}}}}", "swap")));
    RunFrames(30);
    // The new controller has no key for the arm's position, so the arm goes back to its resting
    // place.
    EXPECT_TRUE(Near(arm->LocalPosition(), {0, 3, 0}));
    EXPECT_TRUE(Near(arm->LocalScale(), Vec3(3)));
}

TEST_F(Animation, AClipCallsOnceAPassAndLetsGoAtItsEnd) {
    const Ref<SceneObject> root = Place(R"(
        ClipCallCounter: {}
        ClipPlayer:
          clips:
            tick: {length: 0.31, loop: true, calls: [{at: 0, call: Count}, {at: 0.31, call: Count}]}
            topple:
              tracks: {.: {rotation: {0: 0, 1: 90}}, Leaves: {visible: {0: true, 0.5: false}}}
              calls: [{at: 1, call: Count}]
        objects: [{name: Leaves}])");
    const Ref<ClipPlayer> player = root->Get<ClipPlayer>();
    // A reference, so that it follows the component's count and can also reset it.
    int& calls = root->Get<ClipCallCounter>()->calls;

    player->Play("tick");
    RunSeconds(1);
    // Passes start at 0, 0.31, 0.62 and 0.93, which makes 4 calls at time 0. Three passes reach
    // their end within the second and add 3 calls at 0.31, so a call on the very last moment of a
    // loop is not lost.
    EXPECT_EQ(calls, 4 + 3);

    calls = 0;
    player->Play("topple");
    RunSeconds(0.4f);
    // The key at 0.5 hides the leaves, so they still show at 0.4 seconds.
    EXPECT_TRUE(Find("Leaves")->IsShown());
    RunSeconds(1);
    EXPECT_FALSE(Find("Leaves")->IsShown());
    EXPECT_TRUE(Near(root->Right(), kUp));
    EXPECT_EQ(calls, 1);

    // The clip has ended and no longer holds the object, so an angle set from outside stays. A
    // player that went on posing would turn it back to 90 degrees.
    root->SetLocalAngles({});
    RunFrames(2);
    EXPECT_TRUE(Near(root->Right(), kRight));
}

// The first call destroys Fuse, so the second has no target and is passed over. The third must
// still come after that, and it reaches Gate although Gate is inactive.
TEST_F(Animation, AClipsCallsReachHiddenNeighboursAndSkipWhatIsGone) {
    Place(R"(
        objects:
          - {name: Gate, active: false}
          - {name: Fuse}
          - ClipPlayer:
              start: open
              clips:
                open:
                  calls: [{at: 0.1, on: ../Fuse, call: Destroy}, {at: 0.2, on: ../Fuse, call: Destroy},
                          {at: 0.3, on: ../Gate, call: SetActive, with: true}])");
    RunSeconds(0.5f);
    EXPECT_FALSE(Find("Fuse"));
    EXPECT_TRUE(IsActive(Find("Gate")));
}

TEST_F(Animation, AFaultInTheDataIsOneError) {
    Resources::Provide("ring", "base: ring");
    // Each fault is paired with a word that its message has to contain. For the misspelt wlak that
    // word is walk, so the message has to offer the name that was probably meant.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: person, poses: {1: wlak}}", "walk"},
        {"Animator: {controller: ring}", "its own base"},
        {"Animator: {clips: {a: {tracks: {Ghost: [0, 0, 1]}}}}", "Ghost"},
        {"Animator: {clips: {a: {tracks: {.: {scale: {2: 1}}}}}}", "outside the clip"},
        {"Animator: {clips: {a: {length: 0}}}", "at least"},
        {"ClipPlayer: {clips: {a: {calls: [{at: 0, call: Nobody}]}}}", "Nobody"},
        {"Animator: {clips: {a: {}, b: {calls: [{at: 1, on: Ghost, call: Destroy}]}}}", "Ghost"},
    };
    for (const auto& [yaml, word] : cases) {
        Place(yaml);
        // Running on for some frames shows that the error is not repeated with each of them.
        RunFrames(5);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << yaml;
        EXPECT_NE(errors[0].find(word), std::string::npos) << errors[0];
    }
}

TEST_F(Animation, AStartThatTheControllerLacksStopsThePlacing) {
    // One start names a clip that does not exist, the other is a list instead of a name. In both
    // cases nothing is placed, and the error gives the line.
    for (const char* yaml : {"{use: person, start: sitt}", "{use: person, start: [sit]}"}) {
        EXPECT_FALSE(Place(yaml));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1:"))) << yaml;
    }
}

// Asked for in play, by a template's calls or a script, a clip or a state that is not there fails that one callback
// with an error at a line, as an unset reference does.
TEST_F(Animation, AClipOrAStateMissingInPlayIsAnErrorWithItsPlace) {
    const Ref<ClipPlayer> player = Place("ClipPlayer: {clips: {a: {}}}")->Get<ClipPlayer>();
    // Guarded is what turns the failure inside the callback into a logged error that names the
    // component, its object and its line.
    player->Guarded([&] { player->Play("b"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ClipPlayer on Root (test.yaml:1): Root has no clip \"b\"")));

    Place("{use: person}")->Get<Animator>()->Play("nowhere");
    // The missing state is reported once frames run, with the place in person.yaml, where the
    // animator comes from.
    RunFrames(2);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("person.yaml:"), HasSubstr("has no animator state \"nowhere\""))));
}

TEST_F(Animation, EveryClipFitsItsRig) {
    for (const char* piece : {"person", "wolf", "bear", "cow", "elephant", "gorilla", "shark", "spider", "bee"}) {
        const Ref<SceneObject> root = Place(fmt::format("use: {}", piece));
        const Ref<Animator> animator = root->Get<Animator>();
        // The clips are taken from the controller itself, so one that is added later is tested
        // without a change here.
        for (const SharedClip& clip : animator->Controller().Clips().All()) {
            animator->Play(clip->name);
            RunFrames(2);
            EXPECT_EQ(animator->State(), clip->name) << piece;
        }
        Destroy(root);
    }
}

TEST_F(Animation, AStoppedAnimatorFellsOnlyARagdollThatLoosensItself) {
    for (const bool loosens : {false, true}) {
        Reload();
        // The box is 2 high and centred at y -1, so the floor is at y 0.
        Place("{at: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
        const Ref<SceneObject> person = Place(fmt::format("{{use: person, Ragdoll: {{loosensItself: {}}}}}", loosens));
        RunFrames(60);
        EXPECT_GT(Find("Head")->Position().y, 1.5f);
        person->Get<Animator>()->SetEnabled(false);
        RunFrames(120);
        // The head started above 1.5. It must be below 1 two seconds later if the ragdoll loosens
        // itself, and must not be if it does not.
        EXPECT_EQ(Find("Head")->Position().y < 1, loosens);
    }
}

TEST_F(Animation, TheRagdollFallsInOnePieceAndComesToRest) {
    struct Death {
        const char* clip;
        Vec3 blow;
        /// Some stages loosen the limbs of a character who is still alive.
        bool alive = false;
    };
    const Death deaths[] = {{"idle", {}},         {"run", {}},        {"idle_crossed", {9, 7, 2}},
                            {"sit", {0, -20, 0}}, {"lie", {0, 3, 0}}, {"idle", {}, true}};
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.clip);
        Reload();
        Place("{at: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}");
        const Ref<SceneObject> person =
            Place(fmt::format("{{use: person, rotate: [0, 180, 0], start: {}}}", death.clip));
        RunFrames(20);
        const std::vector<Ref<RigidBody>> limbs = Find("Hips")->GetAllInChildren<RigidBody>();
        std::vector<Vec3> sockets;
        // The limbs' places relative to their parents are kept before the fall, to tell afterwards
        // whether a joint has come apart.
        for (const Ref<RigidBody> limb : limbs) sockets.push_back(limb->Object()->LocalPosition());

        // For the living character the animator stays on while the limbs are loosened, so his head
        // may stay a little higher, up to 1.2.
        person->Get<Animator>()->SetEnabled(death.alive);
        for (const Ref<RigidBody> body : person->GetAllInChildren<RigidBody>()) {
            // A kinematic body does not react to forces, so this has to come before the blow.
            // VelocityChange gives light and heavy limbs the same speed.
            body->SetKinematic(false);
            body->AddForce(death.blow, Push::VelocityChange);
        }
        RunSeconds(2);
        EXPECT_LT(Find("Head")->Position().y, death.alive ? 1.2f : 0.8f) << "he is down before the stage ends";
        EXPECT_TRUE(RunUntil([&] { return limbs[0]->IsAsleep(); }, 6));

        for (size_t index = 0; index < limbs.size(); ++index) {
            const Ref<SceneObject> limb = limbs[index];
            EXPECT_GT(limb->Position().y, 0) << limb->Name();
            // The first body is the root of the ragdoll and moves freely with the fall, so only
            // the limbs after it are held to their old places.
            if (index == 0) continue;
            EXPECT_TRUE(Near(limb->LocalPosition(), sockets[index], 0.08f)) << limb->Name();
        }
    }
}

}  // namespace
