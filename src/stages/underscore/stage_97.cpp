#include "stages/script.h"

namespace {

/// The villain. An armed killing object brings him down, and the stage is won 3 s later.
class Stage_97_Enemy final : public Enermy {
    static constexpr float kWinDelay = 3;

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !CanDie() || !IsArmed(other)) return;
        ManualCallDead();
        GoLimp();
        WinAfter(this, kWinDelay);
    }
};

/// Someone to protect. An armed killing object brings him down, however often it comes.
class Stage_97_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsHurtObject(other) && IsArmed(other)) GameOver(false);
    }
};

/// The villain and his guide, roped together, walk to a gap from a second after the first tap. A plank hangs over the
/// gap: once it lies across, they cross and he gets away; if not, they give up and turn back, and he gets away all
/// the same. A shot at the plank under him drops whoever stands on it.
class Stage_97 final : public Singleton<Stage_97> {
public:
    bool Fill = false;
    bool DropP1 = false;
    bool DropP2 = false;

private:
    static constexpr float kSetOff = 1;
    static constexpr float kApproach = 3.75f;
    static constexpr float kWait = 1.5f;
    static constexpr float kBack = 10;
    static constexpr float kGuideBack = 8;
    static constexpr float kGuideOn = 10;
    static constexpr float kCross = 7;

    Ref<SwitchObject> FakeRopeA;
    Ref<Enermy> P1;
    Ref<Stage_97_Player> P2;
    /// Goes where he goes.
    Ref<SceneObject> Hit;
    Ref<SwitchObject> FakeRopeB;
    Ref<SwitchObject> Plank;
    /// Added to every body of someone who falls.
    Vec3 Force{};
    FIELDS(FakeRopeA, P1, P2, Hit, FakeRopeB, Plank, Force)

    bool _cutRope = false;
    bool _gameEnd = false;

    void Enabled() override {
        ListenWhileEnabled(FakeRopeB->SwitchEvent, &Stage_97::CutRopeB);
        ListenWhileEnabled(Plank->SwitchEvent, &Stage_97::BreakPlank);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_97::StartGame);
        ListenWhileEnabled(P1->OnDead, &Stage_97::P1_OnDead);
    }

    void StartGame() {
        Tween().DelayedCall(kSetOff, [this] { Approach(); });
    }

    void Approach() {
        if (!_cutRope) Walk(P2, -kApproach);
        MoveBy(Hit, -kApproach);
        if (const auto walk = Walk(P1, -kApproach)) walk->OnComplete([this] { CheckAtGap(); });
    }

    void CheckAtGap() {
        if (Fill) return Cross();
        P1->IdleAnimation();
        P2->IdleAnimation();
        Tween().DelayedCall(kWait, [this] { SecondCheck(); });
    }

    void SecondCheck() {
        if (!P1->IsAlive()) return;
        P1->WalkSAnimation();
        if (Fill) {
            if (!_cutRope) P2->WalkSAnimation();
            return Cross();
        }
        _gameEnd = true;
        Face(P1, 90);
        if (const auto walk = Walk(P1, kBack)) walk->OnComplete([this] { Invoke(this, 0.5f, [] { Lose(); }); });
        MoveBy(Hit, kBack);
        if (!_cutRope) {
            P2->WalkSAnimation();
            Face(P2, 90);
            Walk(P2, kGuideBack);
        }
    }

    void Cross() {
        if (!_cutRope) Walk(P2, -kGuideOn);
        MoveBy(Hit, -kCross);
        if (const auto walk = Walk(P1, -kCross)) walk->OnComplete([] { Lose(); });
    }

    /// A walk along local x, in the walking pose, that the death of the walker stops.
    std::optional<TweenHandle> Walk(Ref<Enermy> walker, float by) {
        if (!walker->IsAlive()) return std::nullopt;
        walker->WalkSAnimation();
        return MoveBy(walker, by);
    }

    TweenHandle MoveBy(Ref<SceneObject> object, float by) {
        return Tween().LocalMoveX(object, object->LocalPosition().x + by, std::abs(by)).Linear();
    }

    void Stop(Ref<Enermy> walker) {
        Tween().Kill(TransformOf(walker));
        walker->IdleAnimation();
    }

    void CutRopeB() {
        _cutRope = true;
        Stop(P2);
    }

    void BreakPlank() {
        Fill = false;
        if (!_gameEnd) {
            if (_cutRope) {
                if (DropP1) Fall(P1);
                if (DropP2) Fall(P2);
            } else if (DropP1 || DropP2) {
                Fall(P1);
                Fall(P2);
                if (DropP1 && DropP2) {
                    Push(P2, Force * 0.5f);
                } else if (DropP1) {
                    Push(P2, Force);
                    Push(P1, Force);
                } else {
                    Push(P1, {-Force.x, Force.y, Force.z});
                }
            }
        }
        DetachFromRopes(P1);
        DetachFromRopes(P2);
    }

    void Fall(Ref<Enermy> walker) {
        Stop(walker);
        Drop(walker);
        walker->Get<BoxCollider>()->SetEnabled(false);
    }

    static void Push(Ref<Enermy> walker, Vec3 force) {
        for (const Ref<RigidBody> body : BodiesOf(walker->Object())) body->AddForce(force);
    }

    /// His death ends his walk where he is, and with it the loss that waits at its end.
    void P1_OnDead() { Tween().Kill(TransformOf(P1)); }
};

/// The plank: it tells the stage when it lies on the floor, and who stands on it.
class Stage_97_Plank final : public Component {
    void CollisionEnter(const Collision& hit) override {
        const Ref<Stage_97> stage = Stage_97::Instance();
        if (hit.object->NameContains("Floor")) {
            stage->Fill = true;
            HintIndicator::ShowAimByIndex(3);
        } else if (hit.object->NameContains("P1")) {
            stage->DropP1 = true;
        } else if (hit.object->NameContains("P2")) {
            stage->DropP2 = true;
        }
    }

    void CollisionExit(const Collision& hit) override {
        const Ref<Stage_97> stage = Stage_97::Instance();
        if (hit.object->NameContains("P1")) {
            stage->DropP1 = false;
        } else if (hit.object->NameContains("P2")) {
            stage->DropP2 = false;
        }
    }
};

REGISTER_COMPONENT(Stage_97_Enemy)
REGISTER_COMPONENT(Stage_97_Player)
REGISTER_COMPONENT(Stage_97)
REGISTER_COMPONENT(Stage_97_Plank)

}  // namespace
