/*
 * Checks callbacks, routines, events, scene loads, copies and transforms, mostly by the order in
 * which test components write notes. Witness and the ticking components append to a journal held
 * per run; a test steps frames, then takes the journal and compares it. Taking it also empties it,
 * so a comparison covers only what was written since the last take, and some tests take it once
 * merely to discard the notes of their set-up.
 */
#include <gmock/gmock.h>

#include "engine/assets/addresses.h"
#include "engine/scene/bound_calls.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Journal : std::vector<std::string> {};

std::vector<std::string> TakeJournal() {
    return std::exchange(PerRun<Journal>(), {});
}

/// Writes its callbacks into the journal.
class Witness : public Component {
public:
    Ref<SceneObject> other;
    BoundCalls calls;
    FIELDS(calls)
    OPTIONAL_FIELDS(other)
    CALLS(Note, NoteName)

    void Note(const std::string& what) { PerRun<Journal>().push_back(Object()->Name() + ' ' + what); }
    void NoteName(Ref<SceneObject> object) { Note(object->Name()); }
    void Heard() { Note("heard"); }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void FirstActive() override { Note("first"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }

    // The text is taken by value because the routine reads it after its caller has returned, when
    // a reference to a temporary would dangle.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    // Hiding the owner ends a routine only at its next wait, so the note straight after Hide is
    // written and the last one is not.
    Routine HideSelf() {
        co_await NoteAfter(NextFrame(), "nested");
        Hide(Object());
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }

    Routine UseOther() {
        co_await NextFrame();
        Note(other->Name());
    }
};

REGISTER_COMPONENT(Witness)

/// The frame callbacks, replaced in each way that a class can replace them.
class Ticker : public Component {
public:
    void Frame() override { PerRun<Journal>().push_back(Object()->Name() + " frame"); }
};
class InheritedTicker : public Ticker {};
// Private overrides still answer virtual calls made through Component, so these must be found and
// called like public ones.
class PrivateTicker : public Component {
    void LateFrame() override { PerRun<Journal>().push_back(Object()->Name() + " late"); }
    void PhysicsStep() override { PerRun<Journal>().push_back(Object()->Name() + " step"); }
};
class Idler : public Component {};

REGISTER_COMPONENT(Ticker)
REGISTER_COMPONENT(InheritedTicker)
REGISTER_COMPONENT(PrivateTicker)
REGISTER_COMPONENT(Idler)

class SceneTest : public EngineTest {
protected:
    void PlaceWitnesses() {
        Place("objects: [{name: A, Witness: {other: B}}, {name: B, Witness: {}}]");
        RunFrames(1);
        TakeJournal();
        a = Find<Witness>("A");
        b = Find<Witness>("B");
    }

    Ref<Witness> a;
    Ref<Witness> b;
};

TEST_F(SceneTest, CallbacksRunChildrenFirstAndHiddenObjectsWait) {
    Place("{name: P, Witness: {}, objects: [{name: C, Witness: {}}, {name: H, active: false, Witness: {}}]}");
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("C created", "P created", "C enabled", "P enabled", "C first", "P first"));

    Show(Find("H"));
    EXPECT_THAT(TakeJournal(), ElementsAre("H created", "H enabled"));

    // Destroy takes effect only as the frame runs: C can still be found until then, and H even
    // gets its first callback before both are disabled and then destroyed.
    Destroy(Find("C"));
    Destroy(Find("H"));
    EXPECT_TRUE(Find("C"));
    RunFrames(1);
    EXPECT_FALSE(Find("C"));
    EXPECT_THAT(TakeJournal(), ElementsAre("H first", "C disabled", "H disabled", "C destroyed", "H destroyed"));
}

TEST_F(SceneTest, EachFrameCallbackReachesEveryClassThatReplacesIt) {
    Place(
        "objects: [{name: T, Ticker: {}}, {name: I, InheritedTicker: {}}, {name: P, PrivateTicker: {}},"
        " {name: N, Idler: {}}]");
    Find("N")->Add<Ticker>();
    // The first frame takes no step of the simulation.
    RunFrames(3);
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"T frame", "I frame", "N frame", "P late", "P step"}));

    const Ref<Idler> idler = Find<Idler>("N");
    for (const auto call :
         {Component::FrameCall::Frame, Component::FrameCall::LateFrame, Component::FrameCall::PhysicsStep})
        EXPECT_FALSE(idler->Replaces(call));
    EXPECT_TRUE(Find<InheritedTicker>("I")->Replaces(Component::FrameCall::Frame));
}

TEST_F(SceneTest, UsingADestroyedReferenceLogsOneErrorAndTheGameGoesOn) {
    PlaceWitnesses();
    const Ref<SceneObject> gone = b;
    Destroy(gone);
    RunFrames(1);
    // The new object may be given the freed slot, and the old references must still read as empty.
    SceneObject::Create("Takes the slot");

    Hide(gone);
    Destroy(gone);
    EXPECT_FALSE(gone || b || IsActive(gone));
    EXPECT_THAT(TakeErrors(), ElementsAre());

    TakeJournal();
    // The first routine fails on its destroyed reference and the error names its owner's path; the
    // second shows that other routines of the same object still run.
    a->Start(a->UseOther());
    a->Start(a->NoteAfter(NextFrame(), "alive"));
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness on Root/A")));
    EXPECT_THAT(TakeJournal(), ElementsAre("A alive"));
}

TEST_F(SceneTest, WaitsDueTogetherResumeInTheOrderBegun) {
    PlaceWitnesses();
    // This wait is due at 2 seconds, as are the two begun a second later, so all three end in the
    // same frame and only the order of starting can rank them.
    b->Start(b->NoteAfter(Seconds(2), "long"));
    RunSeconds(1);
    a->Start(a->NoteAfter(RealSeconds(1), "real"));
    b->Start(b->NoteAfter(Seconds(1), "short"));
    RunFrames(59);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    RunFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("B long", "A real", "B short"));
}

TEST_F(SceneTest, TimeScaleZeroStopsGameTimeOnly) {
    PlaceWitnesses();
    Time::SetScale(0);
    a->Start(a->NoteAfter(Seconds(0.1f), "game"));
    a->Start(a->NoteAfter(NextPhysicsStep(), "step"));
    a->Start(a->NoteAfter(RealSeconds(0.1f), "real"));
    RunSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A real"));
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A step", "A game"));
}

TEST_F(SceneTest, ARoutineEndsWithItsObjectButOutlastsDisabling) {
    PlaceWitnesses();
    a->Start(a->HideSelf());
    b->Start(b->NoteAfter(Seconds(0.1f), "went on"));
    b->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_THAT(TakeJournal(), ElementsAre("B disabled", "A nested", "A disabled", "A ran on", "B went on"));
}

TEST_F(SceneTest, EventsCallASnapshotAndDropHandlersWithTheirOwners) {
    PlaceWitnesses();
    Event<int> event;
    // The handler empties the list while the event is being raised. B is still called from the
    // snapshot, and the second raise finds nobody.
    a->Listen(event, [&](int) { event.Clear(); });
    b->Listen(event, &Witness::Heard);
    event(1);
    event(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("B heard"));

    // One handler must go when its component is disabled, the other when its owner is destroyed,
    // which takes the frame below.
    a->ListenWhileEnabled(event, &Witness::Heard);
    b->Listen(event, &Witness::Heard);
    a->SetEnabled(false);
    DestroyComponent(b);
    RunFrames(1);
    TakeJournal();
    event(3);
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

TEST_F(SceneTest, NothingSurvivesAReloadUnlessMarked) {
    Resources::Provide("scenes/Next", "{Witness: {}}");
    Resources::Provide("scenes/Added", "{Witness: {}}");
    Resources::Provide("stages/Late", "{}");
    PlaceWitnesses();
    b->Object()->SurviveSceneLoads();
    Scenes::LoadAdditive("Added");
    RunFrames(2);
    TakeJournal();

    // The routine and the answer are both pending when the load destroys their owner, so neither
    // may write.
    a->Start(a->NoteAfter(Seconds(0.1f), "routine"));
    Addresses::Load("Late").WhenDone(a, [](Template) { PerRun<Journal>().push_back("answer"); });
    Time::SetPhysicsStep(0.04f);
    // Two requests for Next in one frame give one scene, and the additive request made after them
    // is dropped: the old Added goes and no new one is created.
    Scenes::Load("Next");
    Scenes::Load("Next");
    Scenes::LoadAdditive("Added");
    RunSeconds(0.5f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disabled", "Added disabled", "A destroyed", "Added destroyed",
                                           "Next created", "Next enabled", "Next first"));
    EXPECT_TRUE(b);
    EXPECT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(SceneTest, AFailingAnswerIsOneErrorAndWhatAnAnswerDestroysOrLoadsGoesInThatFrame) {
    Resources::Provide("scenes/Next", "{Witness: {}}");
    PlaceWitnesses();
    Engine::Defer(0, [] { Show({}); });
    // The answer before this one fails, yet this one must still run in the same frame.
    Engine::Defer(0, [this] { Destroy(b->Object()); });
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unset or destroyed")));
    EXPECT_FALSE(b);
    TakeJournal();

    // A retry that the host's answer makes must not leave the old stage a frame in which to win.
    Engine::Defer(0, [] { Scenes::Load("Next"); });
    RunFrames(1);
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disabled", "A destroyed", "Next created", "Next enabled"));
}

TEST_F(SceneTest, ACopyRemapsReferencesWithinItAndKeepsTheOthers) {
    Place(R"(
objects:
  - name: Outside
  - name: Model
    Witness: {other: Inner, calls: {on: Inner, call: NoteName, with: Model}}
    objects: [{name: Inner, Witness: {other: Outside}}]
)");
    const Ref<SceneObject> copy = Copy(Find("Model"), Find("Root"));
    // The new name tells the copy from Model, so the journal shows which of them the bound call
    // passes.
    copy->SetName("Twin");
    EXPECT_EQ(copy->Get<Witness>()->other, copy->Child(0));
    EXPECT_EQ(copy->Child(0)->Get<Witness>()->other, Find("Outside"));
    TakeJournal();
    copy->Get<Witness>()->calls.Invoke();
    EXPECT_THAT(TakeJournal(), ElementsAre("Inner Twin"));
}

TEST_F(SceneTest, TransformsFollowTheConventionsOfSpace) {
    Place(
        "objects: [{name: Turned, at: [1, 0, 0], rotate: [0, 90, 0], scale: 2}, {name: Flat, scale: 0}, {name: Free}]");
    const Ref<SceneObject> free = Find("Free");
    EXPECT_TRUE(Near(Find("Turned")->Forward(), kRight));
    EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kRight, kUp));
    // Angles read back from 0 up to 360, so -50 becomes 310.
    EXPECT_TRUE(Near(ToEuler(FromEuler({20, -50, 100})), {20, 310, 100}));

    free->SetAngles({170, -90, 400});
    // Apart from wrapping, the angles stay as set; worked out again from the rotation, they could
    // read as another triple for the same turn.
    EXPECT_EQ(free->Angles(), Vec3(170, 270, 40));

    free->SetPosition({3, 4, 5});
    const Vec3 forward = free->Forward();
    // Turned is scaled by 2, so keeping a world scale of 1 takes a local scale of 0.5.
    free->SetParent(Find("Turned"));
    EXPECT_TRUE(Near(free->Position(), {3, 4, 5}) && Near(free->Forward(), forward) &&
                Near(free->WorldScale(), Vec3(1)));

    // A parent of scale 0 has no inverse with which to keep the position, so the child falls onto
    // the parent's origin.
    free->SetParent(Find("Flat"));
    EXPECT_TRUE(Near(free->Position(), {}));
}

}  // namespace
