/*
 * Sends the taps on all trees through one handler, which counts those on the spider tree and
 * starts ActiveStage when the count runs out. ActiveStage ends the villain's own tweens and gives
 * each spider a sequence of drop, turn, leap and bite. OnCloudMoveFinished stands apart and only
 * restarts a cloud's tween.
 */
#include "stages/script.h"

namespace {

/// Spiders hide in one of the park's trees. A first tap on it makes it shiver; the second drops them on their threads,
/// and they leap on the villain and bite him. The other trees only rustle.
class StageSpider final : public Component {
    static constexpr float kGroundY = 0.2f;
    static constexpr float kDropSpeed = 6;

    Ref<SwitchObject> _spiderTree;
    List<Ref<SwitchObject>> _otherTree;
    List<Ref<Animator>> _listSpider;
    int _shotRemain = 2;
    Ref<Enermy> _enemy;
    FIELDS(_spiderTree, _otherTree, _listSpider, _enemy)
    CALLS(OnCloudMoveFinished)

public:
    /// Sends a cloud across the sky again, at a new pace.
    void OnCloudMoveFinished(Ref<SceneObject> obj) {
        const Ref<TweenComponent> drift = TweenOn(obj);
        drift->SetDuration(static_cast<float>(Random::Range(20, 35)));
        // A finished tween has nothing left to play forward, so it is rewound first.
        drift->Rewind();
        drift->PlayForward();
    }

private:
    void Enabled() override {
        ListenWhileEnabled(_spiderTree->SwitchEvent, &StageSpider::OnTreeTrigger);
        ListenToSwitches(this, _otherTree, &StageSpider::OnTreeTrigger);
    }

    void OnTreeTrigger(bool, Ref<SceneObject> obj) {
        if (obj != _spiderTree->Object()) {
            Tween().ShakePosition(obj, 0.1f, 0.05f, 50, 90, true);
            return;
        }
        if (--_shotRemain <= 0) {
            Start(ActiveStage());
        } else {
            Tween().ShakePosition(obj, 0.3f, 0.1f, 75, 90, true);
        }
    }

    Routine ActiveStage() {
        const Ref<SceneObject> tree = _spiderTree->Object();
        Tween().ShakePosition(tree, 0.5f, 0.2f, 90, 90, true);
        co_await Seconds(0.3f);
        // Has to come before Pounce, which reads his position once and aims the whole leap at it.
        Tween().Kill(_enemy->Object());
        for (const Ref<Animator> spider : _listSpider) Pounce(spider, tree);
    }

    void Pounce(Ref<Animator> spider, Ref<SceneObject> tree) {
        const Vec3 target = _enemy->Object()->Position();
        // Taken from the spider's place in the tree, before the drop.
        const Vec3 towardsTarget = target - spider->Object()->Position();
        const float turnSeconds = Random::Range(0.05f, 0.2f);
        // The random offsets keep the spiders from all landing on one spot.
        const Vec3 landing = target + Vec3{Random::Range(0.0f, 0.9f), 0, Random::Range(0.2f, 0.5f)};
        const float leapSeconds = Random::Range(0.5f, 0.6f);
        // Spiders higher up take longer: from a local height of 3 the drop lasts 0.5 s. The
        // villain's 0.6 s turn towards the tree follows, then the spider's own turn and leap, so
        // its bite comes 1.65 to 1.9 s after this call.
        const float dropSeconds = spider->Object()->LocalPosition().y / kDropSpeed;

        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveY(spider, kGroundY, dropSeconds).Eased(Ease::InSine))
            .Call([this] { _enemy->StopAnimation(); })
            .Append(Tween().LookAt(_enemy, tree->Position(), 0.6f))
            .Append(Tween().Rotate(spider, ToEuler(LookRotation(towardsTarget)), turnSeconds))
            .Append(Tween().Move(spider, landing, leapSeconds))
            .Call([this, spider] {
                spider->SetBool("isAttacking", true);
                _enemy->DeadAnimation();
                SplashBlood(spider->Object()->Position() + kAboveAndInFront, Object());
            })
            .Interval(0.2f)
            .Call([spider] { spider->SetBool("isAttacking", false); });
    }
};

REGISTER_COMPONENT(StageSpider)

}  // namespace
