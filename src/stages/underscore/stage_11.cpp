#include "engine/animation/clip_player.h"
#include "stages/script.h"

namespace {

/// Two trees hold back a rock. The template's own calls count them down; the rock rolls a moment after the second.
class Stage_11 final : public Component {
public:
    void TreeDown() {
        if (++treeDownCount == 2) Start(RockFall());
    }

private:
    /// Has the clip "Stg_11_RockRoll", which moves it and its killing collider.
    Ref<SceneObject> Rock;
    FIELDS(Rock)
    CALLS(TreeDown)

    int treeDownCount = 0;

    Routine RockFall() {
        co_await Seconds(0.4f);
        Rock->Get<ClipPlayer>()->Play("Stg_11_RockRoll");
    }
};

REGISTER_COMPONENT(Stage_11)

}  // namespace
