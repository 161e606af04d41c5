/*
 * Runs tweens, sequences and tween components in a live engine and checks positions, colours and
 * callbacks after a set number of frames. Sixty frames make one second, so the expected values can
 * be worked out by hand. Most callbacks add a word to one shared string, which shows what ran, how
 * often and in which order. The first two tests need no engine objects and check easing and curves
 * as plain functions of time.
 */
#include "engine/tween/tween.h"

#include "engine/tween/preset_tween.h"
#include "engine/tween/tween_component.h"
#include "support/engine_test.h"

namespace {

class TweenUser final : public Component, public Tintable {
public:
    Color Tint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    // The line after co_await runs once the tween has ended, whether it completed or was killed.
    // The handle is taken by value, as a coroutine can outlive the call that made it.
    Routine Await(TweenHandle tween) {
        co_await tween;
        ++resumed;
    }

    Color color;
    int resumed = 0;
};

REGISTER_COMPONENT(TweenUser)

class TweenTest : public EngineTest {
protected:
    // Tweens made through user count as its scene's, which is what PauseAll, KillAll and a reload
    // go by.
    TweenMaker Tween() { return user->Tween(); }
    TweenHandle::Callback Note(std::string word) {
        return [this, word] { notes += word; };
    }

    Ref<TweenUser> user = SceneObject::Create("User")->Add<TweenUser>();
    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsWithoutAGapAndKnownPointsFit) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int i) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
            // Neighbours lie 0.001 apart, so 0.025 allows a slope of 25: enough for a steep ease,
            // but not for a gap between two branches of a formula.
            ASSERT_NEAR(at(step), at(step + 1), 0.025f) << "ease " << ease << " at " << step;
        }
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f), -0.0877f, 1e-4f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndRejectsBadOnes) {
    // Keys are pairs of time and value. A steep rise to 2 before a slow fall is where a smooth
    // curve tends to swing past its key. After the last key its value holds, so time 5 gives 1.
    const auto curve = Read<Curve>(Data::Parse("[[0, 0], [0.1, 2], [2, 1]]", "curve"));
    EXPECT_EQ(curve.Evaluate(0.1f), 2);
    EXPECT_EQ(curve.Evaluate(5), 1);
    EXPECT_EQ(curve.AtShare(1), 1);
    for (float time = 0; time < 2; time += 0.01f) ASSERT_LE(curve.Evaluate(time), 2.0001f);
    EXPECT_THROW(Read<Curve>(Data::Parse("[[1, 0], [1, 1]]", "curve")), DataError);
}

TEST_F(TweenTest, MovesAreWhereTheyShouldBeAfterHalfASecondAndAtTheEnd) {
    const struct {
        const char* name;
        // A function and not a tween, because the box must be back at x = 1 before the tween is
        // made.
        std::function<TweenHandle()> make;
        Vec3 halfway;
        Vec3 end;
    } cases[] = {
        {"default ease",
         [&] {
             // No ease is named, and the expected 1 + 4 * 0.75 = 4 is what OutQuad gives at half
             // time.
             return Tween().Move(box, {5, 0, 0}, 1);
         },
         {4, 0, 0},
         {5, 0, 0}},
        {"relative", [&] { return Tween().MoveX(box, 2, 1).Relative().Linear(); }, {2, 0, 0}, {3, 0, 0}},
        {"speed", [&] { return Tween().MoveY(box, 6, 4).BySpeed().Linear(); }, {1, 2, 0}, {1, 6, 0}},
        {"delay", [&] { return Tween().MoveY(box, 4, 1).Delayed(0.25f).Linear(); }, {1, 1, 0}, {1, 4, 0}},
        {"own time", [&] { return Tween().MoveY(box, 4, 2).TimeScaled(2).Linear(); }, {1, 2, 0}, {1, 4, 0}},
        {"jump",
         [&] {
             // The straight way is at y = 1 by half time, and the jump adds its full height of -3
             // there.
             return Tween().Jump(box, {3, 2, 0}, -3, 1, 1).Linear();
         },
         {2, -2, 0},
         {3, 2, 0}},
        {"restart", [&] { return Tween().MoveY(box, 4, 0.4f).Looped(2).Linear(); }, {1, 1, 0}, {1, 4, 0}},
        {"back and forth",
         [&] { return Tween().MoveY(box, 4, 0.4f).Looped(2, LoopStyle::BackAndForth).Linear(); },
         {1, 3, 0},
         {1, 0, 0}},
        {"incremental",
         [&] { return Tween().MoveY(box, 4, 0.4f).Looped(3, LoopStyle::Incremental).Linear(); },
         {1, 5, 0},
         {1, 12, 0}},
        {"route",
         [&] {
             // Speed is even over the whole route: its legs are 1 and 3 long, so half of 4 is the
             // first leg and 1 of the second.
             return Tween().Follow(box, {{{2, 0, 0}, {2, 3, 0}}}, 1).Linear();
         },
         {2, 1, 0},
         {2, 3, 0}},
        {"two axes",
         [&] {
             Tween().MoveZ(box, 2, 1).Linear();
             return Tween().MoveY(box, 4, 1).Linear();
         },
         {1, 2, 1},
         {1, 4, 2}},
        {"later wins",
         [&] {
             Tween().MoveY(box, 2, 1).Linear();
             // In the first frame the earlier tween still lifts y to 2 / 60 = 0.0333. This one
             // starts from there, so half its way is (0.0333 + 4) / 2 = 2.0167.
             return Tween().MoveY(box, 4, 1).Linear();
         },
         {1, 2.0167f, 0},
         {1, 4, 0}},
    };
    // "halfway" is the place after 30 frames, not half of the tween. The looping rows are then 0.1
    // seconds, a quarter, into their second run of 0.4: restarting gives 1, back and forth 4 - 1,
    // incremental 4 + 1.
    for (const auto& test : cases) {
        box->SetPosition({1, 0, 0});
        const TweenHandle tween = test.make();
        RunFrames(30);
        EXPECT_TRUE(Near(box->Position(), test.halfway)) << test.name;
        EXPECT_TRUE(RunUntil([&] { return !tween.IsAlive(); }, 2)) << test.name;
        EXPECT_EQ(box->Position(), test.end) << test.name;
    }
}

TEST_F(TweenTest, EachKindOfTurnTakesItsOwnWay) {
    // Each turn starts at 90 about y. The shortest way to z = 300 is 60 degrees back, so half is
    // -30, while the full turn to 400 passes 200. A turn about the world's axes stands left of the
    // start rotation in the product.
    const struct {
        Turn turn;
        Vec3 angles;
        Quat halfway;
    } cases[] = {
        {Turn::Shortest, {0, 90, 300}, FromEuler({0, 90, -30})},
        {Turn::Full, {0, 90, 400}, FromEuler({0, 90, 200})},
        {Turn::AboutOwnAxes, {0, 0, 90}, FromEuler({0, 90, 45})},
        {Turn::AboutWorldAxes, {0, 0, 90}, FromEuler({0, 0, 45}) * FromEuler({0, 90, 0})},
    };
    for (const auto& test : cases) {
        box->SetLocalAngles({0, 90, 0});
        Tween().LocalRotate(box, test.angles, 1, test.turn).Linear();
        RunFrames(30);
        // Turned vectors are compared because a quaternion and its negative are the same rotation.
        EXPECT_TRUE(Near(box->Rotation() * Vec3(1, 2, 3), test.halfway * Vec3(1, 2, 3))) << static_cast<int>(test.turn);
        RunFrames(30);
    }
}

TEST_F(TweenTest, OverlappingShakesEndWhereTheyBegan) {
    box->SetPosition({1, 2, 3});
    Tween().ShakePosition(box, 0.5f, 1);
    RunFrames(6);
    EXPECT_GT(Distance(box->Position(), {1, 2, 3}), 0.5f);
    // The box is off its place now. Were this taken as the place to return to, the box would not
    // end at (1, 2, 3).
    Tween().ShakePosition(box, 0.8f, 1);
    RunSeconds(1);
    EXPECT_TRUE(Near(box->Position(), {1, 2, 3}, 1e-4f));
}

TEST_F(TweenTest, AJoinStartsAtTheItemBeforeItPlusItsOwnDelay) {
    std::vector<uint64_t> frames;
    const auto stamp = [&, first = Time::FrameCount()] { frames.push_back(Time::FrameCount() - first); };
    const auto item = [&](float delay) { return Tween().MoveX(box, 1, 1).Delayed(delay).OnStart(stamp); };
    // In seconds, the appended item starts at 0.5 + 0.1 = 0.6, and the joins at 0.8 and 1.0, each
    // 0.2 after the start before it. The last of these ends at 2.0, where the call and the item
    // joined to it come. The inserted item starts at 2.5 and ends the sequence at 3.5. Times 60,
    // these are the expected frames.
    Tween()
        .Sequence()
        .Interval(0.5f)
        .Append(item(0.1f))
        .Join(item(0.2f))
        .Join(item(0.2f))
        .Call(stamp)
        .Join(item(0))
        .Insert(2.5f, item(0))
        .OnComplete(stamp);
    RunSeconds(4);
    EXPECT_EQ(frames, (std::vector<uint64_t>{36, 48, 60, 120, 120, 150, 210}));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsAndOnlyItsRestartIsATeleport) {
    Tween()
        .Sequence()
        .Call(Note("a"))
        .Append(Tween().MoveX(box, 2, 0.5f).Linear())
        .Append(Tween().MoveX(box, 6, 0.5f).Linear().OnComplete(Note("b")))
        .Looped(2)
        .OnComplete(Note("."));
    const uint32_t jumps = box->JumpCount();
    RunFrames(59);
    EXPECT_EQ(box->JumpCount(), jumps);
    // Frame 75 is 0.25 seconds into the second run, half of the way to 2. In between, the restart
    // took the box from 6 back to 0.
    RunFrames(16);
    EXPECT_NE(box->JumpCount(), jumps);
    EXPECT_TRUE(Near(box->Position(), {1, 0, 0}));
    RunSeconds(1);
    EXPECT_EQ(notes, "abab.");
}

TEST_F(TweenTest, NoDurationCompletesAtTheNextUpdateEvenWhileTimeStands) {
    Time::SetScale(0);
    RunFrames(1);
    Tween().MoveX(box, 3, 0).OnComplete(Note("a"));
    // A negative duration counts as none, and even an endless loop then completes once. The call
    // made in its callback waits for a later update, so "b" is missing after the first frame.
    Tween().MoveY(box, 4, -2).Looped(kEndless).OnComplete([&] { Tween().DelayedCall(0, Note("b")); });
    Tween().DelayedCall(0.1f, Note("never"));
    Tween().DelayedCall(0.1f, Note("c")).Unscaled();
    EXPECT_EQ(notes, "");
    RunFrames(1);
    EXPECT_EQ(box->Position(), Vec3(3, 4, 0));
    EXPECT_EQ(notes, "a");
    RunSeconds(1);
    EXPECT_EQ(notes, "abc");
}

TEST_F(TweenTest, AComponentItsObjectAndItsTransformAreThreeKeys) {
    const Ref<SceneObject> object = user->Object();
    // The letters are the tweens that survive a kill by that key. MoveX alone is keyed to the
    // transform, a sequence is not keyed by what its items move, and an empty key kills nothing.
    const std::pair<TweenKey, const char*> cases[] = {
        {user, "otn"}, {object, "ctn"}, {TransformOf(object), "con"}, {TweenKey(), "cotn"}};
    for (const auto& [key, survivors] : cases) {
        notes.clear();
        Tween().MoveX(object, 1, 0.1f).Keyed(&*user).OnComplete(Note("c"));
        Tween().MoveX(object, 1, 0.1f).Keyed(object).OnComplete(Note("o"));
        Tween().MoveX(object, 1, 0.1f).OnComplete(Note("t"));
        Tween().Sequence().Append(Tween().MoveX(object, 1, 0.1f)).Call(Note("n"));
        Tween().Kill(key);
        RunSeconds(0.2f);
        EXPECT_EQ(notes, survivors);
    }
}

TEST_F(TweenTest, KillingFromACallbackStopsTheRestAndWakesThoseWhoWait) {
    const TweenHandle sequence = Tween()
                                     .Sequence()
                                     .Keyed(user)
                                     .Interval(0.1f)
                                     .Call([&] { Tween().Kill(user); })
                                     .Call(Note("late"))
                                     .OnComplete(Note("done"));
    user->Start(user->Await(sequence));
    RunFrames(3);
    EXPECT_EQ(user->resumed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(user->resumed, 1);
}

TEST_F(TweenTest, ItEndsSilentlyWithWhatItMovesButOutlivesItsMaker) {
    Tween().MoveX(box, 1, 0.5f).OnComplete(Note("moved"));
    // Without its box the inner tween ends unheard, yet the sequence goes on to its call.
    Tween().Sequence().Append(Tween().MoveY(box, 1, 0.5f).OnComplete(Note("inner"))).Call(Note("a"));
    Tween().DelayedCall(0.6f, [this, maker = &*user] { notes += std::to_string(maker->resumed); });
    RunFrames(5);
    Destroy(box);
    Destroy(user->Object());
    RunSeconds(1);
    EXPECT_EQ(notes, "a0");
}

TEST_F(TweenTest, AFailingCallbackIsOneErrorAndOthersGoOn) {
    // The setter would run in about 30 frames, so a single error shows that the tween stops at its
    // first failure.
    Tween().Value(0, 1, 1, [](float) { Ref<SceneObject>()->Name(); });
    Tween().DelayedCall(0.2f, Note("a"));
    RunSeconds(0.5f);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, AllMeansTheCallersSceneAndNothingSurvivesAReload) {
    Resources::Provide("scenes/Overlay", "TweenUser: {}");
    Scenes::LoadAdditive("Overlay");
    RunFrames(2);
    const Ref<TweenUser> overlay = Find<TweenUser>("Overlay");

    const TweenHandle own = Tween().DelayedCall(0.1f, Note("own")).OnPause(Note("p"));
    // ResumeAll undoes a pause but does not start a held tween.
    const TweenHandle held = Tween().DelayedCall(0, Note("held")).Held();
    overlay->Tween().DelayedCall(0.1f, Note("a"));
    Tween().PauseAll();
    RunSeconds(0.2f);
    Tween().ResumeAll();
    EXPECT_TRUE(own.IsRunning());
    EXPECT_FALSE(held.IsRunning());
    overlay->Tween().DelayedCall(0.1f, Note("b"));
    Tween().KillAll();
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "pab");

    box->SurviveSceneLoads();
    // The box outlives the reload, but the user that made this tween does not, so it ends. The
    // component added to the box survives along with its "c".
    Tween().MoveX(box, 1, 0.5f).OnComplete(Note("stale"));
    overlay->Tween().DelayedCall(0.5f, Note("stale"));
    box->Add<TweenUser>()->Tween().DelayedCall(0.5f, Note("c"));
    Reload();
    RunSeconds(1);
    EXPECT_EQ(notes, "pabc");
}

TEST_F(TweenTest, AComponentFreezesResumesPlaysBackAndEndsExactly) {
    const Ref<SceneObject> door = Place(R"(
at: [1, 0]
PositionTween: {by: [0, 0.7], delay: 0.5, enabled: false, onFinished: {on: Lamp, call: SetActive, with: true}}
objects: [{name: Lamp, active: false}])");
    const Ref<TweenComponent> tween = door->Get<TweenComponent>();
    tween->PlayForward();
    RunFrames(60);
    tween->SetEnabled(false);
    RunFrames(60);
    EXPECT_TRUE(Near(door->Position(), {1, 0.35f, 0}));
    tween->SetEnabled(true);
    RunFrames(30);
    EXPECT_EQ(door->Position(), Vec3(1, 0.7f, 0));
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_TRUE(IsActive(Find("Lamp")));

    tween->PlayBack();
    // The delay applies on the way back too: 30 frames of waiting and 15 of moving leave 0.7 *
    // 0.75 = 0.525.
    RunFrames(45);
    EXPECT_TRUE(Near(door->Position(), {1, 0.525f, 0}));

    Hide(Find("Lamp"));
    // Begin takes over the component already there and drops its delay and its onFinished: the
    // door is halfway after 15 frames, and the lamp stays off.
    EXPECT_EQ(PositionTween::Begin(door, 0.5f, {3, 0.525f, 0}).As<TweenComponent>(), tween);
    RunFrames(15);
    EXPECT_TRUE(Near(door->Position(), {2, 0.525f, 0}));
    RunFrames(30);
    EXPECT_FALSE(IsActive(Find("Lamp")));
}

TEST_F(TweenTest, ComponentStylesAndClocks) {
    // After 75 frames a tween of one second is 0.25 into its second run: 90 when it loops, 360 -
    // 90 when it turns back. On layer 5 a tween ignores the time scale unless told otherwise.
    const struct {
        const char* yaml;
        float timeScale;
        float angle;
    } cases[] = {
        {"RotationTween: {to: [0, 0, 360], style: loop}", 1, 90},
        {"RotationTween: {to: [0, 0, 360], style: back_and_forth}", 1, 270},
        {"{rotate: -30, RotationTween: {to: [0, 0, 50], duration: 2.5}}", 1, 10},
        {"RotationTween: {to: [0, 0, 90]}", 0, 0},
        {"{layer: 5, RotationTween: {to: [0, 0, 90]}}", 0, 90},
        {"{layer: 5, RotationTween: {to: [0, 0, 90], unscaled: false}}", 0, 0},
    };
    for (const auto& test : cases) {
        Time::SetScale(test.timeScale);
        RunFrames(1);
        const Ref<SceneObject> object = Place(test.yaml);
        RunFrames(75);
        EXPECT_NEAR(object->LocalAngles().z, test.angle, 0.01f) << test.yaml;
    }
}

TEST_F(TweenTest, FadingKeepsTheColourAndReachesChildren) {
    user->Object()->SetParent(box);
    user->color = {1, 0, 0, 1};
    // Begin takes the duration before the alpha, while Fade below takes the alpha first.
    AlphaTween::Begin(box, 0.1f, 0.25f);
    RunSeconds(0.2f);
    EXPECT_EQ(user->color, (Color{1, 0, 0, 0.25f}));
    Tween().Fade(user, 0.5f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(user->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, APathWaitsForPlayAndAnswersToItsTransform) {
    const Ref<SceneObject> car = Place("PathTween: {points: [[4, 0], [4, 0, 4]], speed: 4, faceForward: true}");
    const Ref<PathTween> path = car->Get<PathTween>();
    // This sets the motion up without starting it. After Play, the delay takes 30 of the 60
    // frames, and half a second at speed 4 gives x = 2.
    path->Motion().Delayed(0.5f);
    RunSeconds(1);
    path->Play();
    RunFrames(60);
    EXPECT_TRUE(Near(car->Position(), {2, 0, 0}));
    EXPECT_TRUE(Near(car->Forward(), {1, 0, 0}));

    // After a kill by the transform, Play does not move the car again, but Restart does.
    Tween().Kill(TransformOf(car));
    path->Play();
    RunSeconds(1);
    EXPECT_TRUE(Near(car->Position(), {2, 0, 0}));
    path->Restart();
    RunFrames(90);
    EXPECT_TRUE(Near(car->Position(), {4, 0, 2}));
}

}  // namespace
