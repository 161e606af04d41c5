#include "stages/script.h"
#include "stages/shared/spring.h"

namespace {

/// On something that bounces on springs. Landing on a spring throws it up again in place; meeting the button knocks
/// it aside, once, to `_pushPos`'s x.
class JumpObj279 final : public Component {
    static constexpr float kRearmSeconds = 0.5f;
    static constexpr float kJumpSeconds = 2;
    static constexpr float kPushSeconds = 0.3f;

    Vec3 _pushPos{};
    float _jumpPower = 8;
    float timeCount = 0;
    bool isShouldTriggered = true;
    bool _isPushed = false;
    FIELDS(_pushPos, _jumpPower, timeCount, isShouldTriggered, _isPushed)

    void Frame() override {
        if (isShouldTriggered) return;
        timeCount += Time::Delta();
        if (timeCount > kRearmSeconds) isShouldTriggered = true;
    }

    void CollisionEnter(const Collision& hit) override {
        const Ref<SceneObject> other = hit.object;
        if (!other) return;
        const Ref<RigidBody> body = Object()->Get<RigidBody>();
        if (other->NameContains("SpringTop") && isShouldTriggered) {
            isShouldTriggered = false;
            timeCount = 0;
            if (const auto spring = other->Get<Spring212>()) spring->Spring();
            Tween().Kill(this);
            body->SetKinematic(true);
            Tween()
                .LocalJump(Object(), Object()->LocalPosition(), _jumpPower, 1, kJumpSeconds)
                .Linear()
                .Keyed(this)
                .OnComplete([body] { body->SetKinematic(false); });
        }
        if (other->NameContains("Button") && !_isPushed) {
            if (const auto box = other->Get<BoxCollider>()) box->SetEnabled(false);
            _isPushed = true;
            Tween().Kill(this);
            Tween().LocalMoveX(Object(), _pushPos.x, kPushSeconds).Eased(Ease::InSine).OnComplete([body] {
                body->SetKinematic(false);
            });
        }
    }
};

REGISTER_COMPONENT(JumpObj279)

/// From the first tap the charge drops, and a second later the villain, each onto a spring that bounces it for
/// ever. The button slides across into the villain's way and knocks him over to the charge; the charge's blast zone
/// goes with it, and blows him up if he is in it when the charge is shot.
class Stage279 final : public Component {
    static constexpr float kDropDelay = 1;
    static constexpr float kSlideOut = 3.8f;
    static constexpr float kSlideEnd = 9.9f;

    Ref<SwitchObject> _button;
    Ref<SwitchObject> _tnt;
    Ref<BoxCollider> _checkBox;
    Ref<Enermy> _enemy;
    Ref<RigidBody> _fakeEnemyBody;
    Ref<RigidBody> _tntBody;
    FIELDS(_button, _tnt, _checkBox, _enemy, _fakeEnemyBody, _tntBody)

    bool _isShowHint2 = false;

    static void Release(Ref<RigidBody> body) {
        body->SetKinematic(false);
        body->Object()->Get<BoxCollider>()->SetEnabled(true);
    }

    void Enabled() override {
        ListenWhileEnabled(_button->SwitchEvent, &Stage279::Button_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage279::TNT_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage279::StartStage);
    }

    void StartStage() {
        Release(_tntBody);
        Start(DropEnemy());
    }

    Routine DropEnemy() {
        co_await Seconds(kDropDelay);
        Release(_fakeEnemyBody);
    }

    void Button_SwitchEvent() {
        if (Tween().IsRunning(_button)) return;
        const Ref<SceneObject> button = _button->Object();
        Tween().LocalMoveX(button, kSlideOut, 0.2f).Linear().Keyed(_button).OnComplete([this, button] {
            Tween().LocalMoveX(button, kSlideEnd, 0.1f).Linear().Keyed(_button).OnComplete([this, button] {
                HintIndicator::ShowAimByIndex(1);
                _isShowHint2 = true;
                button->Get<BoxCollider>()->SetEnabled(true);
            });
        });
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        const Ref<SceneObject> blast = SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        _tnt->Object()->SetActive(false);
        blast->SetPosition(charge->Position());
        if (IsInside(_checkBox, _enemy->Object())) _enemy->GameClear(true);
    }

    void Frame() override {
        if (_tnt) _checkBox->Object()->SetPosition(_tnt->Object()->Position());
        if (_isShowHint2 && IsInside(_checkBox, _enemy->Object())) HintIndicator::ShowAimByIndex(2);
    }
};

REGISTER_COMPONENT(Stage279)

}  // namespace
