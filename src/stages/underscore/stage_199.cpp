#include "stages/script.h"

namespace {

constexpr float kDrownSeconds = 2;

/// A tap pours into the tank of someone to protect, unless a bucket is slid under it first. Slid back and tipped, the
/// full bucket floods the villain's tank.
class Stage_199 final : public Singleton<Stage_199> {
public:
    void FillBucket() {
        if (std::exchange(_fillBucket, true)) return;
        Show(BucketFx);
        WaterRight->SetEnabled(false);
        Tween().DelayedCall(1, [this] {
            _stopWater = true;
            Water->Stop();
            HintIndicator::ShowAimByIndex(3);
        });
    }

    void FillLeft() {
        if (!_fillBucket || std::exchange(_fillLeft, true)) return;
        Show(Left);
        Tween().DelayedCall(kDrownSeconds, [this] { Enemy->GameClear(false); });
    }

    void FillRight() {
        if (std::exchange(_fillRight, true)) return;
        Show(Right);
        Tween().DelayedCall(kDrownSeconds, [this] { Player->GameOver(false); });
        Tween().DelayedCall(1, [this] { Water->Stop(); });
    }

    void FillRightBucket() {
        if (!_fillBucket || _fillRight) return;
        WaterRight->SetEnabled(true);
        FillRight();
    }

private:
    /// The slides of the bucket and of the platform under it.
    Ref<TweenComponent> Bucket;
    Ref<TweenComponent> platform;
    Ref<SwitchObject> Valve;
    Ref<ParticleSystem> Water;
    /// The lever, and the swing of its handle.
    Ref<SwitchObject> FLevel;
    Ref<TweenComponent> Level;
    Ref<SwitchObject> Platform;
    /// The water in the bucket and in the two tanks.
    Ref<SceneObject> BucketFx;
    Ref<SceneObject> Left;
    Ref<SceneObject> Right;
    Ref<Enermy> Player;
    Ref<Enermy> Enemy;
    Ref<ScaleTween> WaterRight;
    FIELDS(Bucket, platform, Valve, Water, FLevel, Level, Platform, BucketFx, Left, Right, Player, Enemy, WaterRight)

    /// The next pull of the lever slides towards the tap.
    bool _left = true;
    /// The bucket still stands on the platform.
    bool _canMove = true;
    bool _fillBucket = false;
    bool _fillLeft = false;
    bool _fillRight = false;
    bool _stopWater = false;
    bool _moving = false;
    int CurrentTriggerTime = 0;

    void Enabled() override {
        ListenWhileEnabled(Valve->SwitchEvent, &Stage_199::BreakValve);
        ListenWhileEnabled(FLevel->SwitchEvent, &Stage_199::Slide);
        ListenWhileEnabled(Platform->SwitchEvent, &Stage_199::Drop);
    }

    void BreakValve(bool, Ref<SceneObject> valve) {
        Show(Water);
        SetCollidersEnabled(valve, false);
    }

    void Slide() {
        SetMoving(true);
        ++CurrentTriggerTime;
        if (CurrentTriggerTime == 1 && IsActive(Valve)) HintIndicator::ShowAimByIndex(2);
        if (CurrentTriggerTime == 2 && _fillBucket) After(0.5f, [] { HintIndicator::ShowAimByIndex(4); });

        if (std::exchange(_left, !_left)) {
            PlaySlide(&TweenComponent::PlayForward);
        } else if (_stopWater) {
            PlaySlide(&TweenComponent::PlayBack);
        }
        Tween().DelayedCall(platform->Duration(), [this] { SetMoving(false); });
    }

    void PlaySlide(void (TweenComponent::*play)()) {
        std::invoke(play, *Level);
        if (!_canMove) return;
        std::invoke(play, *Bucket);
        std::invoke(play, *platform);
    }

    void SetMoving(bool moving) {
        _moving = moving;
        SetCollidersEnabled(platform, !moving);
        SetCollidersEnabled(Valve, !moving);
    }

    void Drop() {
        if (_moving) return;
        _canMove = false;
        const Ref<RigidBody> body = Bucket->Get<RigidBody>();
        body->SetKinematic(false);
        body->Halt();
        body->Object()->SetAngles({0, 0, 135});
    }
};

/// On the bucket: tells which tank it has landed in.
class Stage_199_Bucket final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Name() == "Left") {
            Stage_199::Instance()->FillLeft();
        } else if (hit.object->Name() == "Right") {
            Stage_199::Instance()->FillRightBucket();
            SetCollidersEnabled(Object(), false);
            Get<RigidBody>()->SetKinematic(true);
        }
    }
};

/// On the stream: tells what the water has reached.
class Stage_199_Platform final : public Component {
    void ParticleHit(Ref<SceneObject> other) override {
        if (other->Name() == "Items_Bucket_03") Stage_199::Instance()->FillBucket();
        if (other->Name() == "Right") Stage_199::Instance()->FillRight();
    }
};

REGISTER_COMPONENT(Stage_199)
REGISTER_COMPONENT(Stage_199_Bucket)
REGISTER_COMPONENT(Stage_199_Platform)

}  // namespace
