#include "stages/script.h"

namespace {

/// An apple that drops from its branch when shot.
class AppleStage310 final : public Component {
    void FirstActive() override {
        if (const Ref<SwitchObject> own = Object()->Get<SwitchObject>()) {
            Listen(own->SwitchEvent, &AppleStage310::Switch);
        }
    }

    void Switch(bool, Ref<SceneObject>) { Object()->Add<RigidBody>(); }
};

/// The villain keeps watch up in a tree. Shot, the apple tree beside it swings down onto a plank and flings the TNT up
/// beside him; shot, his own tree topples, and he lands and runs off. The car smokes at each shot and goes up on the
/// third, well away from anyone.
class Stage310 final : public Component {
    static constexpr Vec3 kKeyTreeBent{-48.8f, 24.54f, -43.4f};
    static constexpr Vec3 kKeyTreeDown{-74.6f, 24.54f, -47.1f};
    static constexpr float kBendSeconds = 0.35f;
    static constexpr float kSlamSeconds = 0.15f;
    static constexpr Vec3 kPlatformTipped{0, 0, -15};
    /// Where the TNT lands in the villain's tree, and how high it arcs on the way.
    static constexpr Vec3 kTntInTree{2.66f, 13.79f, -0.55f};
    static constexpr float kTntArc = 2;
    static constexpr float kTntFlightSeconds = 1;
    /// Where the TNT comes to rest when his tree throws it out.
    static constexpr Vec3 kTntOnGround{5.11f, 0.92f, -2.65f};
    static constexpr Vec3 kTntOnItsSide{0, 0, -90};
    static constexpr float kTntFallSeconds = 0.6f;
    static constexpr Vec3 kTreeFallen{0, -140, 90};
    static constexpr float kTreeFallSeconds = 0.35f;
    static constexpr float kDropSeconds = 0.6f;
    static constexpr float kRunTo = 9.5f;
    static constexpr float kRunSeconds = 1;
    /// The car's blast, from the stage's root.
    static constexpr Vec3 kCarBlast{2, 2.5f, 0};

    enum CarShot { kSmoke = 1, kMoreSmoke = 2, kBlowUp = 3 };

    Ref<SwitchObject> tnt;
    Ref<SceneObject> platform;
    Ref<Enermy> target;
    Ref<SwitchObject> targetTree;
    Ref<SwitchObject> keyTree;
    Ref<SwitchObject> car;
    List<Ref<SceneObject>, 2> smokes;
    FIELDS(tnt, platform, target, targetTree, keyTree, car, smokes)

    bool _isTargetTreeBroken = false;
    bool _isTntOnTree = false;
    int _shootCount = 0;

    void Enabled() override {
        ListenWhileEnabled(keyTree->SwitchEvent, &Stage310::OnKeyTreeBroke);
        ListenWhileEnabled(targetTree->SwitchEvent, &Stage310::OnTargetTreeBroke);
        ListenWhileEnabled(car->SwitchEvent, &Stage310::OnCarShoot);
    }

    void OnKeyTreeBroke() {
        const Ref<SceneObject> tree = keyTree->Object();
        TweenSequence swing = Tween()
                                  .Sequence()
                                  .Keyed(this)
                                  .Append(Tween().LocalRotate(tree, kKeyTreeBent, kBendSeconds).Linear())
                                  .Append(Tween().LocalRotate(tree, kKeyTreeDown, kSlamSeconds).Linear())
                                  .Join(Tween().LocalRotate(platform, kPlatformTipped, kSlamSeconds));
        if (tnt) {
            const Ref<SceneObject> charge = tnt->Object();
            swing.Join(Tween().LocalJump(charge, kTntInTree, kTntArc, 1, kTntFlightSeconds).Linear())
                .Join(Tween().LocalRotate(charge, {0, 0, 0}, kTntFlightSeconds).Linear());
        }
        swing.Call([this] {
            if (_isTargetTreeBroken) {
                TntFallOutside();
            } else {
                _isTntOnTree = true;
            }
        });
    }

    void TntFallOutside() {
        if (!tnt) return;
        const Ref<SceneObject> charge = tnt->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMove(charge, kTntOnGround, kTntFallSeconds).Linear())
            .Join(Tween().LocalRotate(charge, kTntOnItsSide, kTntFallSeconds).Linear());
    }

    void OnTargetTreeBroke() {
        _isTargetTreeBroken = true;
        const Ref<SceneObject> him = target->Object();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalRotate(targetTree->Object(), kTreeFallen, kTreeFallSeconds).Linear())
            .Join(Tween().LocalMoveY(him, 0, kDropSeconds))
            .Join(Tween().LocalRotate(him, {0, 180, 0}, kDropSeconds).Linear())
            .Call([this] { RunOff(); });
        if (_isTntOnTree && tnt) TntFallOutside();
    }

    // He runs away from the side where the TNT lies.
    void RunOff() {
        const Ref<SceneObject> him = target->Object();
        const bool tntOnLeft = tnt && tnt->Object()->LocalPosition().x < 0;
        SetLocalAngleY(him, tntOnLeft ? 90 : -90);
        target->RunAnimation();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveX(him, tntOnLeft ? kRunTo : -kRunTo, kRunSeconds).Linear())
            .Call([] { Lose(); });
    }

    void OnCarShoot() {
        switch (++_shootCount) {
            case kSmoke:
                if (smokes.size() > 0 && smokes[0]) smokes[0]->SetActive(true);
                break;
            case kMoreSmoke:
                if (smokes.size() > 1 && smokes[1]) smokes[1]->SetActive(true);
                break;
            case kBlowUp:
                // The car takes the burstable layer on this last shot, not the one before: the shot tests the layer
                // after this handler, so the layer set on the second would let that shot burst it a tap early.
                car->Object()->SetLayer(Layers::DESTROYABLE_OBJECT);
                car->SwitchEvent.Remove(this, &Stage310::OnCarShoot);
                SetAllActive(smokes, false);
                PlayBlastSound();
                SpawnBlast(Object()->Position() + kCarBlast, Object()->Parent());
                break;
            default: break;
        }
    }
};

REGISTER_COMPONENT(AppleStage310)
REGISTER_COMPONENT(Stage310)

}  // namespace
