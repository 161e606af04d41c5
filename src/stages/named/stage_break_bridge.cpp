#include "stages/script.h"

namespace {

/// A boat loaded with barrels sails back and forth under a bridge. A shot at any barrel sets them all off, nearest
/// first; the last one sinks the boat, and a boat close enough to the bridge then brings it down. If the villain stands
/// by the check point he goes down with it; else he takes to pacing the bridge for good.
class StageBreakBridge final : public Component {
    static constexpr float kBridgeReach = 10;
    static constexpr float kTargetReach = 5;
    static constexpr float kSink = 15;
    static constexpr float kSinkSeconds = 5;
    static constexpr float kChainStep = 0.03f;
    static constexpr float kPaceSpeed = 1.5f;
    static constexpr float kTurnSeconds = 0.75f;
    static constexpr float kSetOffPause = 0.2f;
    static constexpr float kWalkSpeed = 0.5f;
    static constexpr int kChainStarted = -99;

    Ref<SceneObject> _bridge;
    Ref<SceneObject> _particleSmoke;
    Ref<SceneObject> _objCheckDistance;
    Ref<SwitchObject> _explosionFront;
    Ref<SwitchObject> _explostionBack;
    Ref<SceneObject> _boat;
    Ref<Enermy> _enemy;
    Ref<SceneObject> _limitLeft;
    Ref<SceneObject> _limitRight;
    Ref<SceneObject> _limitCenter;
    FIELDS(_bridge, _particleSmoke, _objCheckDistance, _explosionFront, _explostionBack, _boat, _enemy, _limitLeft,
           _limitRight, _limitCenter)
    CALLS(OnBoatMoveFinished, PrintPos)

    std::vector<Ref<SwitchObject>> _listBarel;
    std::vector<Ref<SwitchObject>> _listBarelHandle;
    int _explosioTime = 2;
    bool _shouldPlayerDead = false;
    float _distance = 0;
    Vec3 _targetRightPos{};
    Vec3 _targetLeftPos{};

    void Enabled() override {
        _listBarel.clear();
        _listBarelHandle.clear();
        for (const Ref<SceneObject> child : _boat->Children()) {
            const Ref<SwitchObject> barrel = child->Get<SwitchObject>();
            if (!barrel) continue;
            _listBarel.push_back(barrel);
            _listBarelHandle.push_back(barrel);
            ListenWhileEnabled(barrel->SwitchEvent, &StageBreakBridge::OnBarelExploseNew);
        }
    }

    void FirstActive() override {
        _distance = Distance(_limitRight->Position(), _limitLeft->Position());
        _targetRightPos = _limitRight->Position();
        _targetLeftPos = _limitLeft->Position();
    }

    Ref<SceneObject> Target() const { return _enemy->Object(); }

    /// Sets the boat off on another leg, of a length chosen afresh.
    void OnBoatMoveFinished(Ref<SceneObject> boat) {
        const Ref<TweenComponent> sailing = boat->Get<TweenComponent>();
        sailing->SetDuration(static_cast<float>(Random::Range(9, 15)));
        sailing->Replay();
    }

    /// Tells how far the villain stands from the check point, to place it.
    /// It logs a line that this stage has always logged.
    void PrintPos() { Log::Info("{}", Distance(Target()->Position(), _objCheckDistance->Position())); }

    void BlastAt(Vec3 at) {
        const Ref<SceneObject> blast = SpawnBlast(at, Object());
        blast->SetPosition(at);
    }

    void OnBarelExploseNew(bool, Ref<SceneObject> obj) {
        if (_explosioTime < 0) return;
        _explosioTime = kChainStarted;
        const Vec3 from = obj->Position();
        std::ranges::stable_sort(_listBarelHandle, {}, [from](const Ref<SwitchObject>& barrel) {
            return Distance(from, barrel->Object()->Position());
        });
        _particleSmoke->SetActive(true);
        _particleSmoke->SetLocalScale(_boat->WorldScale());
        _particleSmoke->SetParent(_boat);
        _particleSmoke->SetPosition(_boat->Position());

        TweenSequence chain = Tween().Sequence().Keyed(this);
        for (size_t k = 0; k < _listBarelHandle.size(); ++k) {
            const Ref<SceneObject> barrel = _listBarelHandle[k]->Object();
            chain = chain.Interval(static_cast<float>(k) * kChainStep).Call([this, barrel] {
                if (!barrel) return;
                BlastAt(barrel->Position());
                Fracture::Burst(barrel);
            });
        }
        chain.Call([this] { Sink(_boat); });
    }

    /// The boat stops and goes down; near the bridge, it takes the bridge with it. The villain dies if he is on the
    /// spot, bridge or no bridge; if the bridge went without him he takes to pacing.
    void Sink(Ref<SceneObject> boat) {
        if (const Ref<TweenComponent> sailing = boat->Get<TweenComponent>()) sailing->SetEnabled(false);
        const bool bridgeFalls = Distance(boat->Position(), _bridge->Position()) < kBridgeReach;
        Tween().LocalMoveY(boat, boat->LocalPosition().y - kSink, kSinkSeconds).Eased(Ease::InSine);
        if (bridgeFalls) {
            _enemy->StopAnimation();
            Tween().Kill(Target());
            Fracture::Burst(_bridge);
        }
        if (Distance(Target()->Position(), _objCheckDistance->Position()) <= kTargetReach) {
            _enemy->GameClear(false);
        } else if (bridgeFalls) {
            UpdateTargetMovement();
        }
    }

    void SetSpeed(float speed) { _enemy->AnimatorSelf()->SetFloat("Speed_f", speed); }

    void UpdateTargetMovement() {
        const bool right = Target()->Forward().x >= 0;
        Vec3& to = right ? _targetRightPos : _targetLeftPos;
        to.z = Target()->Position().z;
        SetSpeed(kWalkSpeed);
        // The first leg is timed from the stage's own place, not from where he stands.
        const float seconds =
            Distance(right ? _limitRight->Position() : _limitLeft->Position(), Object()->Position()) * kWalkSpeed;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Move(Target(), to, seconds).Eased(Ease::Linear))
            .Call([this, right] { right ? MoveLeft() : MoveRight(); });
    }

    void MoveRight() { Pace(_limitLeft, _limitRight, _targetRightPos, true); }
    void MoveLeft() { Pace(_limitRight, _limitLeft, _targetLeftPos, false); }

    void Pace(Ref<SceneObject> from, Ref<SceneObject> to, Vec3& goal, bool right) {
        SetSpeed(0);
        goal.z = Target()->Position().z;
        const Vec3 way = to->Position() - from->Position();
        const float yaw = std::atan2(way.x, way.z) * 180 / std::numbers::pi_v<float>;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Rotate(Target(), {0, yaw, 0}, kTurnSeconds))
            .Call([this] { SetSpeed(kWalkSpeed); })
            .Interval(kSetOffPause)
            .Append(Tween().Move(Target(), goal, _distance / kPaceSpeed).Eased(Ease::Linear))
            .Call([this, right] { right ? MoveLeft() : MoveRight(); });
    }

public:
    /// The older handler for a shot barrel, which goes off on its own; the second sinks the boat.
    void OnBarelExplose(bool, Ref<SceneObject> obj) {
        Fracture::Burst(obj);
        BlastAt(obj->Position());
        const Ref<SceneObject> smoke = Copy(_particleSmoke, obj->Parent());
        smoke->SetPosition(obj->Position());
        smoke->SetActive(true);
        if (--_explosioTime > 0) return;
        _enemy->StopAnimation();
        Tween().Kill(Target());
        const Ref<SceneObject> boat = obj->Parent();
        if (const Ref<TweenComponent> sailing = boat->GetInParents<TweenComponent>()) sailing->SetEnabled(false);
        const Vec3 behind = boat->Position() + Vec3{0, 0, -3};
        const Ref<SceneObject> blast = SpawnBlast(behind, Object());
        blast->SetPosition(behind);
        blast->SetLocalScale(blast->LocalScale() * 2.0f);
        Tween().LocalMoveY(boat, boat->LocalPosition().y - kSink, kSinkSeconds).Eased(Ease::InSine);
        const float toBridge = Distance(boat->Position(), _bridge->Position());
        if (toBridge < kBridgeReach) {
            // A line that this stage has always logged; it stays.
            Log::Info("Distance {}", toBridge);
            Fracture::Burst(_bridge);
        }
        if (Distance(Target()->Position(), _objCheckDistance->Position()) <= kTargetReach) _enemy->GameClear(false);
    }
};

REGISTER_COMPONENT(StageBreakBridge)

}  // namespace
