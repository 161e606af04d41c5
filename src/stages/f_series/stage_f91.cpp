#include "stages/script.h"

namespace {

/// A lever sends a chainsaw along its rail to the rope of a swinging ball. The saw always bites at the same place, so
/// where the ball flies depends on the moment of the tap. The villain's own death wins; the script only loses.
class Stage_F91 final : public Component {
    static constexpr int kCutElement = 5;

    Ref<SwitchObject> FLevel;
    Ref<TweenComponent> Level;
    Ref<TweenComponent> Chainsaw;
    Ref<RopeLine> Rope;
    Ref<RigidBody> Ball;
    Ref<Enermy> Player;
    FIELDS(FLevel, Level, Chainsaw, Rope, Ball, Player)

    void Enabled() override {
        ListenWhileEnabled(FLevel->SwitchEvent, &Stage_F91::MoveSaw);
        ListenWhileEnabled(Player->OnDead, &Stage_F91::GameOver);
    }

    void Destroyed() override { Tween().Kill(TransformOf(Chainsaw)); }

    void MoveSaw() {
        Level->PlayForward();
        Chainsaw->PlayForward();
        Tween().DelayedCall(Chainsaw->Duration(), [this] {
            Rope->Tear(kCutElement);
            // From now on the ball leads the rope's particles, and swings on in the plane of the screen.
            DropLoad(Ball, Freeze::Plane);
        });
    }

    void GameOver() {
        Invoke(this, 2, [] { Lose(); });
    }
};

REGISTER_COMPONENT(Stage_F91)

}  // namespace
