#include "framework/names.h"
#include "stages/script.h"

namespace {

/// A ball hangs on a rope over the villain, beside a car that smokes after its first and second hits and blows up on
/// its third, killing the villain and the man he is talking to. The shot at the rope lets the ball go.
class Stage_I127 final : public Component {
    static constexpr int kHitsToBlow = 3;
    static constexpr int kBrokenParts = 3;
    static constexpr Vec3 kBlastOffset{0, 1, -1};

    Ref<RopeLine> Rope;
    Ref<SwitchObject> FakeRope;
    Ref<Enermy> Player1;
    Ref<Enermy> Player2;
    LayerMask Mask;
    Ref<SwitchObject> Car;
    Ref<SceneObject> W1;
    Ref<SceneObject> W2;
    Ref<SceneObject> W3;
    List<Ref<SceneObject>> Smoke;
    Ref<RigidBody> Ball;
    int _count = 0;
    FIELDS(Rope, FakeRope, Player1, Player2, Mask, Car, W1, W2, W3, Smoke, Ball)

    void Enabled() override {
        ListenWhileEnabled(FakeRope->SwitchEvent, &Stage_I127::CutRope);
        ListenWhileEnabled(Car->SwitchEvent, &Stage_I127::ExplodeCar);
    }

    void CutRope() { IgnoreRopes(Ball); }

    void ExplodeCar(bool, Ref<SceneObject> car) {
        ++_count;
        if (_count < kHitsToBlow) {
            if (static_cast<size_t>(_count) <= Smoke.size()) Smoke[_count - 1]->SetActive(true);
            return;
        }
        if (_count > kHitsToBlow) return;

        SetAllActive(Smoke, false);
        PlayBlastSound();
        SpawnBlast(car->Position() + kBlastOffset, Object());
        car->SetActive(false);
        for (const Ref<SceneObject> wreck : {W1, W2, W3}) wreck->SetActive(false);
        for (int i = 0; i < kBrokenParts && i < car->ChildCount(); ++i) BurstOrExplode(car->Child(i));
        // The man he meets dies first, so that the loss is due first and decides the stage.
        Player2->GameOver(true);
        Player1->GameClear(true);
    }
};

REGISTER_COMPONENT(Stage_I127)

}  // namespace
