#include "stages/script.h"

namespace {

/// A box that the iron ball knocks away to the left.
class BoxTrigger284 final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("IronBall")) return;
        const Ref<RigidBody> body = Object()->Get<RigidBody>();
        body->SetKinematic(false);
        body->AddForce({-180, 0, 0});
    }
};

/// Each shot at the cube, once the last step has ended, grows the column a storey and lifts the figure on it.
class Stage284 final : public Component {
    Ref<SwitchObject> _cube;
    Ref<SceneObject> _fakeEnemy;
    Ref<SceneObject> _pivot;
    Ref<RopeLine> _rope;
    int _scaleCount = 0;
    FIELDS(_cube, _fakeEnemy, _pivot, _rope, _scaleCount)

    void Enabled() override { ListenWhileEnabled(_cube->SwitchEvent, &Stage284::Cube_SwitchEvent); }

    /// The rope pulls itself a little shorter than it was laid.
    void FirstActive() override { _rope->SetLengthScale(0.95f); }

    void Cube_SwitchEvent() {
        if (Tween().IsRunning(TransformOf(_pivot))) return;
        ++_scaleCount;
        Tween().Scale(_pivot, {1, _pivot->LocalScale().y + 1, 1}, 0.5f).Linear();
        Tween().LocalMoveY(_fakeEnemy, _fakeEnemy->LocalPosition().y + 2.3f, 0.5f);
        if (_scaleCount == 1) HintIndicator::ShowAimByIndex(1);
        if (_scaleCount == 2) HintIndicator::ShowAimByIndex(2);
    }
};

REGISTER_COMPONENT(BoxTrigger284)
REGISTER_COMPONENT(Stage284)

}  // namespace
