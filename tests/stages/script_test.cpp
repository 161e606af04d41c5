/*
 * Tries helpers for stage scripts: ways to free a hanging load, harmless and deadly blasts, and a
 * walker that goes leg by leg. The walker is tested through Runaway, a small component that is
 * registered here so that the stage text can name it.
 */
#include "blocks/block_test.h"
#include "stages/shared/leg_walker.h"

namespace {

using ScriptTest = BlockTest;

TEST_F(ScriptTest, EveryWayToFreeALoadLetsItFall) {
    // Each function looks its objects up when called, since every round restarts and places new
    // ones.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"DropLoad", [] { DropLoad(Find("Load")); }},
        {"DetachFromRopes", [] { DetachFromRopes(Find("Load")); }},
        {"PopBalloon", [] { PopBalloon(Find("Balloon"), Find<RopeLine>("Line")); }},
        {"CutAtShot", [] { CutAtShot(Find<RopeLine>("Line")); }},
    };
    for (const auto& [name, free] : ways) {
        SCOPED_TRACE(name);
        Restart();
        Play(R"(
- {name: Balloon, use: balloon, at: [0, 10]}
- {name: Load, use: crate, body: dynamic, at: [0, 4]}
- {name: Line, use: tap_rope, from: Balloon/Knot, to: Load}
- {name: Aim, at: [0, 7]})");
        ShootAt("Aim");
        EXPECT_TRUE(ShotHit(LayerMask::Of(LayerByName("Rope"))));
        RunSeconds(1);
        // The shot met the rope but must not cut it by itself, so the fall below is owed to the
        // helper alone.
        ASSERT_NEAR(At("Load").y, 4, 0.1f);
        free();
        RunSeconds(1.5f);
        EXPECT_LT(At("Load").y, 1);
    }
}

TEST_F(ScriptTest, OnlyTheDeadlyBlastKills) {
    Play(R"(
- {name: Enemy, use: target}
- {repeat: 2, name: "Charge${i}", use: tnt, at: [1.5, 0.7]})");
    SetBlastRadius(BlowUp(Find("Charge0")), 3);
    BlowUpHarmlessly(Find("Charge1"), {0, 1, -1});
    RunSeconds(1);
    EXPECT_TRUE(IsAlive("Enemy"));
    EXPECT_EQ(Count("Charge"), 0);

    // Same place as Charge0's harmless blast, 1.5 from the target, so the kind of blast has to
    // make the difference.
    SpawnDeadlyBlast(At("Charge0"));
    RunSeconds(1);
    EXPECT_FALSE(IsAlive("Enemy"));
    EXPECT_LT(HipOf(Find("Enemy"))->Position().x, -1) << "it also throws him";
}

/// Is startled at the first tap, walks his legs with their pauses, and gets away.
class Runaway final : public LegWalker {
    Ref<SceneObject> _mark;
    FIELDS(_mark)

    void Enabled() override {
        LegWalker::Enabled();
        ListenWhileEnabled(TapToStart::TapOnObj,
                           [this] { PopAlertMark(this, _mark, 0.1f).Call([this] { StartLeg(0); }); });
    }

    void MovementComp_MoveDone() override {
        if (IsOnLastLeg()) return Lose();
        // The pause is asked for only when another leg follows, so listDelay needs one entry for
        // two legs.
        After(PauseAfterLeg(), [this] { StartLeg(_step + 1); });
    }
};

REGISTER_COMPONENT(Runaway)

TEST_F(ScriptTest, StartledWalkerTakesEachLegWithItsSpeedPoseAndPause) {
    Play(R"(
- name: Enemy
  use: target
  poses: {1: carry, 2: flee}
  ObjectMovement: {}
  Runaway: {mark: Mark, listPath: [Out, Back], listSpeed: [2, 6], listDelay: [0.5], listAnim: [1, 2]}
- {name: Mark, use: danger_mark, scale: 0}
- {name: Out, path: [[0, 0], [2, 0]]}
- {name: Back, path: [[2, 0], [-4, 0]]})");
    RunSeconds(0.6f);
    EXPECT_TRUE(Near(Find("Mark")->LocalScale(), Vec3(1)));
    RunSeconds(0.9f);
    EXPECT_EQ(AnimatorOf(Find("Enemy"))->State(), "carry");
    // The first leg takes 2 / 2 = 1 s, the pause 0.5 s and the second leg 6 / 6 = 1 s. By now he
    // is about halfway along the first, which leaves 0.5 + 0.5 + 1 = 2 s.
    EXPECT_NEAR(RunToEnd(), 2, 0.1f);
    EXPECT_EQ(AnimatorOf(Find("Enemy"))->State(), "flee");
    EXPECT_TRUE(Near(At("Enemy"), {-4, 0, 0}));
}

}  // namespace
