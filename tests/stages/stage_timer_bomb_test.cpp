#include "blocks/block_test.h"
#include "blocks/sensors/trigger_with_player.h"

namespace {

using StageTimerBombTest = BlockTest;

// The button's zone reports the weight twice, arriving and leaving: the bomb goes off once, and the stick goes down
// once.
TEST_F(StageTimerBombTest, TheBombGoesOffOnTheFirstReportOnly) {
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

    const Ref<TriggerWithPlayer> press = Find<TriggerWithPlayer>("Press");
    const float rest = Find("Stick")->LocalPosition().y;

    press->TriggerPlayer(true, Find("Stick"));
    RunSeconds(0.3f);
    press->TriggerPlayer(false, Find("Stick"));
    RunSeconds(0.3f);

    EXPECT_NEAR(Find("Stick")->LocalPosition().y, rest - 0.1f, 0.01f);
    EXPECT_EQ(Count("ExplosiveEffect"), 1);
}

}  // namespace
