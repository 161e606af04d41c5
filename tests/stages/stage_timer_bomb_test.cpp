#include "blocks/block_test.h"
#include "blocks/characters/enermy.h"
#include "blocks/movement/custom_follow.h"
#include "blocks/sensors/trigger_with_player.h"

namespace {

class StageTimerBombTest : public BlockTest {
protected:
    void PlayStairs() {
        Play(R"(
- {name: Near, use: test/zone, at: [-3, 0.5], TriggerWithPlayer: {}}
- {name: Press, use: test/zone, at: [3, 0.5], TriggerWithPlayer: {}}
- {name: Stick, at: [3, 1]}
- {name: Bomb, use: test/box, at: [-3, 0.5]}
- {name: Stairs, use: test/box, at: [0, 0.5]}
- {name: Enemy, use: target, at: [0, 1]}
StageTimerBomb:
  {_triggerBombNearStair: Near, _triggerSwitchButton: Press, _switchStick: Stick, _bombObj: Bomb, _stairObj: Stairs,
   _target: Enemy}
)");
    }
};

// The button's zone reports the weight twice, arriving and leaving: the bomb goes off once, and the stick goes down
// once.
TEST_F(StageTimerBombTest, TheBombGoesOffOnTheFirstReportOnly) {
    PlayStairs();
    const Ref<TriggerWithPlayer> press = Find<TriggerWithPlayer>("Press");
    const float rest = Find("Stick")->LocalPosition().y;

    press->TriggerPlayer(true, Find("Stick"));
    RunSeconds(0.3f);
    press->TriggerPlayer(false, Find("Stick"));
    RunSeconds(0.3f);

    EXPECT_NEAR(Find("Stick")->LocalPosition().y, rest - 0.1f, 0.01f);
    EXPECT_EQ(Count("ExplosiveEffect"), 1);
}

// With the bomb by the stairs when it goes off, he dies without blood of his own, and the stage's blood comes half a
// unit beside his hip rather than out of it.
TEST_F(StageTimerBombTest, TheStairsKillHimAndHeBleedsBesideHisHip) {
    PlayStairs();
    Find<TriggerWithPlayer>("Near")->TriggerPlayer(true, Find("Bomb"));
    Find<TriggerWithPlayer>("Press")->TriggerPlayer(true, Find("Stick"));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find<CustomFollow>()); }));

    const Ref<SceneObject> hip = Find<Enermy>("Enemy")->GetHip();
    EXPECT_TRUE(Near(Scenes::Find<CustomFollow>()->Object()->Position(), hip->PointToWorld({-0.5f, 0, 0})));
    EXPECT_EQ(Scenes::FindAll<CustomFollow>().size(), 1u);
    EXPECT_NEAR(RunToEnd(), 2, 0.1f);
    EXPECT_EQ(State(), EGameState::WIN);
}

}  // namespace
