/*
 * Fells a tree beside a torch and checks what follows. With the torch there, the fire is active
 * after a second and the bear is attacking eight seconds later; with the torch hidden the tree
 * still falls, but no fire starts.
 */
#include "blocks/block_test.h"
#include "blocks/switches/switch_object.h"

namespace {

class Stage5Test : public BlockTest {
protected:
    /// No stage binds the tree's fall, so this scene does.
    void PlayWithTree() {
        // SwitchCalls hands the tree's switch on to TriggerTreeFall of the script, which is why
        // FellTree needs no shot. The fire starts inactive and the bear's PathFollow disabled, so
        // neither is under way before the fall.
        Play(R"(
- name: Script
  Stage_5: {TorchTrigger: Torch, TorchBreak: Torch, Torch: Torch, Tree: Tree, Bear: Bear, FireParticles: [Fire],
            TorchParticle: TorchFire}
- {name: Torch, use: torch, at: [-3, 0], objects: [{name: TorchFire, use: fire, size: 0.4, smoke: false}]}
- {name: Fire, active: false}
- {name: Bear, use: bear, at: [3, 0, 4], PathFollow: {enabled: false, PathParent: Way}}
- {name: Way, path: [[3, 0, 4], [3, 0, 0]]}
- name: Tree
  use: tree
  shoot: true
  ClipPlayer: {clips: {Stg_5_TreeFall: {tracks: {.: {rotation: {0: 0, 1: 90}}}}}}
  SwitchCalls: {whenOn: {on: Script, call: TriggerTreeFall}}
)");
    }
    static void FellTree() { Find<SwitchObject>("Tree")->TriggerSwitch(); }
};

TEST_F(Stage5Test, AFelledTreeLightsTheFenceAndRousesTheBear) {
    PlayWithTree();
    FellTree();
    RunSeconds(1);
    EXPECT_TRUE(IsActive(Find("Fire")));
    RunSeconds(8);
    EXPECT_TRUE(Find<Animator>("Bear")->GetBool("isAttacking"));
}

TEST_F(Stage5Test, WithoutTheTorchTheTreeOnlyFalls) {
    PlayWithTree();
    Hide(Find("Torch"));
    FellTree();
    RunSeconds(2);
    // A quarter turn about z takes the up direction from (0, 1, 0) to (-1, 0, 0), so this shows
    // that the fall ran to its end.
    EXPECT_TRUE(Near(Find("Tree")->Up(), {-1, 0, 0}, 0.05f));
    EXPECT_FALSE(IsActive(Find("Fire")));
}

}  // namespace
