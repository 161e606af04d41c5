#include "stages/script.h"

namespace {

/// The villain. Only the script ends him, and his death wins 2 s later.
class Stage_137_Enemy final : public Enermy {
    static constexpr float kWinDelay = 2;

public:
    void ManualDead() {
        ManualCallDead();
        SpillBloodAtHip(Object());
        GoLimp();
        WinAfter(this, kWinDelay);
    }
};

/// A villain swings on his rope from the hook to the ledge, two seconds after the start, and runs off along it. The
/// cracked walkway past the landing gives way under him, over the spikes. Shooting the hook or the rope first drops
/// him short, the spikes sink, and he runs off the other way.
class Stage_137 final : public Singleton<Stage_137> {
public:
    bool OnBlock1 = false;
    bool OnBlock2 = false;

private:
    static constexpr float kSwingDelay = 2;
    static constexpr float kLandingX = -4.25f;
    static constexpr float kSwingDip = -0.5f;
    static constexpr float kSwingSeconds = 1.5f;
    /// Where he falls when the walkway is gone: his local x minus this, which lies on beyond the landing.
    static constexpr float kFallShift = 2;
    static constexpr float kRun = 5;
    static constexpr float kRunSeconds = 1.25f;
    static constexpr float kEscapeX = 8.25f;
    static constexpr float kEscapeSecondsPerUnit = 0.25f;
    static constexpr float kDropSecondsPerUnit = 0.1f;
    static constexpr float kSpikeSink = 1.5f;
    static constexpr float kSpikeSeconds = 0.5f;
    static constexpr float kEndDelay = 1;

    Ref<SwitchObject> Block1;
    Ref<SwitchObject> Block2;
    Ref<SceneObject> Spike;
    Ref<Stage_137_Enemy> Enemy;
    Ref<SwitchObject> FRope;
    FIELDS(Block1, Block2, Spike, Enemy, FRope)

    bool _swing = false;
    bool _shouldFall = false;
    bool _alreadySwing = false;
    bool _end = false;
    bool _fallSuccess = false;
    bool _cutRope = false;

    void Enabled() override {
        ListenWhileEnabled(Block1->SwitchEvent, &Stage_137::DrawSpike);
        ListenWhileEnabled(Block2->SwitchEvent, &Stage_137::Fall);
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_137::CutRope);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_137::Jump);
    }

    void Jump() {
        Tween().DelayedCall(kSwingDelay, [this] { Swing(); });
    }

    void Swing() {
        if (_end || _cutRope) return;
        _alreadySwing = true;
        _swing = true;
        const Vec3 at = Enemy->Object()->LocalPosition();
        Tween().LocalJump(Enemy, {kLandingX, at.y, 0}, kSwingDip, 1, kSwingSeconds).Linear().OnComplete([this] {
            Land();
        });
    }

    void Land() {
        DetachFromRopes(Enemy);
        _swing = false;
        if (_shouldFall) {
            Drop(-kFallShift).OnComplete([this] { Die(); });
            return;
        }
        Enemy->RunAnimation();
        _fallSuccess = true;
        const float x = Enemy->Object()->LocalPosition().x;
        Tween().LocalMoveX(Enemy, x - kRun, kRunSeconds).Linear().OnComplete([this] { LoseLater(); });
    }

    void DrawSpike() {
        if (_alreadySwing) return;
        SinkSpike();
        DetachFromRopes(Enemy);
        _end = true;
        Drop(0).OnComplete([this] { RunAway(); });
    }

    void Fall() {
        _shouldFall = true;
        if (!_fallSuccess) return;
        Tween().Kill(TransformOf(Enemy));
        Enemy->IdleAnimation();
        Drop(0).OnComplete([this] { Die(); });
    }

    void CutRope() {
        DetachFromRopes(Enemy);
        _cutRope = true;
        Hide(FRope);
        SinkSpike();
        if (!_swing) return;
        Tween().Kill(TransformOf(Enemy));
        Drop(0).OnComplete([this] { RunAway(); });
    }

    /// Down to the ground, `shift` along x, in a time that grows with his height.
    TweenHandle Drop(float shift) {
        const Vec3 at = Enemy->Object()->LocalPosition();
        return Tween().LocalMove(Enemy, {at.x + shift, 0, at.z}, at.y * kDropSecondsPerUnit).Linear();
    }

    void SinkSpike() { Tween().LocalMoveY(Spike, Spike->LocalPosition().y - kSpikeSink, kSpikeSeconds).Linear(); }

    void Die() {
        Enemy->ManualDead();
        Invoke(this, kEndDelay, [] { Win(); });
    }

    void RunAway() {
        Tween().DelayedCall(0.25f, [this] {
            Enemy->Object()->SetAngles({0, 90, 0});
            Enemy->RunAnimation();
            const float x = Enemy->Object()->Position().x;
            Tween().MoveX(Enemy, kEscapeX, (kEscapeX - x) * kEscapeSecondsPerUnit).Linear().OnComplete([this] {
                LoseLater();
            });
        });
    }

    void LoseLater() {
        Invoke(this, kEndDelay, [] { Lose(); });
    }
};

/// Keeps the stage told whether the villain stands on the first block.
class Stage_137_Block1 final : public Component {
    void CollisionEnter(const Collision& collision) override {
        // A line that this stage has always logged; it stays.
        Log::Info("A");
        if (collision.object->Tag() == "Player") Stage_137::Instance()->OnBlock1 = true;
    }
    void CollisionExit(const Collision& collision) override {
        // A line that this stage has always logged; it stays.
        Log::Info("B");
        if (collision.object->Tag() == "Player") Stage_137::Instance()->OnBlock1 = false;
    }
};

/// Keeps the stage told whether the villain stands on the second block.
class Stage_137_Block2 final : public Component {
    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Tag() == "Player") Stage_137::Instance()->OnBlock2 = true;
    }
    void CollisionExit(const Collision& collision) override {
        if (collision.object->Tag() == "Player") Stage_137::Instance()->OnBlock2 = false;
    }
};

REGISTER_COMPONENT(Stage_137_Enemy)
REGISTER_COMPONENT(Stage_137)
REGISTER_COMPONENT(Stage_137_Block1)
REGISTER_COMPONENT(Stage_137_Block2)

}  // namespace
