#include "stages/shared/water_pipe_drop.h"

namespace {

/// The villain rides a stand-in body, which a block or the charge lets fall. The pipe poisons the water, and he dies
/// once both have happened: the water has turned, and he has landed in a zone other than the left one.
class Stage92 final : public WaterPipeDrop {
    /// The water's surface, which nothing moves.
    Ref<SceneObject> _topWater;
    FIELDS(_topWater)

    void FakeDropTrigger92_OnEnemyDrop(bool isLeft) override {
        if (!isLeft) _isEnemyDrop = true;
        if (_isFillWater && _isEnemyDrop) Target()->GameClear(false);
    }
};

REGISTER_COMPONENT(Stage92)

}  // namespace
