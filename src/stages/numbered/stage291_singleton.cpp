#include "blocks/sensors/custom_collision_handle.h"
#include "stages/script.h"

namespace {

/// Three stones hang over a villain and a woman. A side stone that lands on the ground check raises a springy pad,
/// which hurls whatever strikes it on at ten times its speed; the right stone, once its rope is cut, is knocked back
/// along the bar that it strikes. He dies; two seconds later she must still be alive.
class Stage291Singleton final : public Component {
public:
    enum class RopeCutTarget { None, Left, Mid, Right };

private:
    static constexpr float _delayToClearGame = 2.0f;
    static constexpr float kHandleRise = 1.5f;

    Ref<SwitchObject> _ropeLeftFake;
    Ref<SwitchObject> _ropeMidFake;
    Ref<SwitchObject> _ropeRightFake;
    Ref<RigidBody> _stoneLeftRB;
    Ref<RigidBody> _stoneRightRB;
    Ref<RigidBody> _stoneMidRB;
    Ref<CustomCollisionHandle> _groundCheck;
    Ref<CustomCollisionHandle> _fakeCollider;
    Ref<CustomCollisionHandle> _bar1;
    Ref<Enermy> _target;
    Ref<Enermy> _ally;
    List<Ref<SceneObject>> _ropeHandles;
    FIELDS(_ropeLeftFake, _ropeMidFake, _ropeRightFake, _stoneLeftRB, _stoneRightRB, _stoneMidRB, _groundCheck,
           _fakeCollider, _bar1, _target, _ally, _ropeHandles)

    RopeCutTarget _ropeCutTarget = RopeCutTarget::None;
    bool _targetDead = false;
    bool _allyDead = false;
    float _timeDelay = _delayToClearGame;

public:
    /// Every handle goes up, so that the ropes hang taut from the start.
    void RaiseRopeHandles() {
        for (const Ref<SceneObject> handle : _ropeHandles) {
            if (handle) handle->SetPosition(handle->Position() + Vec3{0, kHandleRise, 0});
        }
    }

private:
    void FirstActive() override { RaiseRopeHandles(); }

    void Enabled() override {
        ListenWhileEnabled(_ropeLeftFake->SwitchEvent, &Stage291Singleton::CutRopeLeft);
        ListenWhileEnabled(_ropeMidFake->SwitchEvent, &Stage291Singleton::CutRopeMid);
        ListenWhileEnabled(_ropeRightFake->SwitchEvent, &Stage291Singleton::CutRopeRight);
        ListenWhileEnabled(_groundCheck->onCollisionEnterEvent, &Stage291Singleton::OnGroundCheckCollisionEnter);
        ListenWhileEnabled(_fakeCollider->onCollisionEnterEvent, &Stage291Singleton::OnFakeColliderEnter);
        ListenWhileEnabled(_fakeCollider->onCollisionExitEvent, &Stage291Singleton::OnFakeColliderExit);
        // Wired to the start of a contact, despite its name: at the contact's end the stone would be knocked back
        // late or never.
        ListenWhileEnabled(_bar1->onCollisionEnterEvent, &Stage291Singleton::OnBar1CollisionExit);
        ListenWhileEnabled(_target->OnDead, &Stage291Singleton::OnTargetDead);
        ListenWhileEnabled(_ally->OnDead, &Stage291Singleton::OnAllyDead);
    }

    void CutRopeLeft() { _ropeCutTarget = RopeCutTarget::Left; }
    void CutRopeMid() { _ropeCutTarget = RopeCutTarget::Mid; }
    void CutRopeRight() {
        _ropeCutTarget = RopeCutTarget::Right;
        IgnoreRopes(_stoneRightRB->Object());
    }

    void OnGroundCheckCollisionEnter(const Collision& hit, Ref<SceneObject>) {
        if (hit.object == _stoneLeftRB->Object() || hit.object == _stoneRightRB->Object()) {
            _fakeCollider->Object()->SetActive(true);
        }
    }

    void OnFakeColliderEnter(const Collision& hit, Ref<SceneObject>) {
        if (hit.body) hit.body->AddImpulse(hit.body->Velocity() * 10.0f);
    }

    void OnFakeColliderExit(const Collision&) { _fakeCollider->Object()->SetActive(false); }

    void OnBar1CollisionExit(const Collision& hit, Ref<SceneObject>) {
        if (hit.object == _stoneRightRB->Object()) _stoneRightRB->AddImpulse(_bar1->Object()->Right() * -10.0f);
    }

    void OnTargetDead() { _targetDead = true; }
    void OnAllyDead() { _allyDead = true; }

    void Frame() override {
        if (_targetDead && !_allyDead) {
            _timeDelay -= Time::Delta();
            if (_timeDelay < 0) Win();
        }
        if (GameManager::Instance()->State() == EGameState::WIN) {
            if (const Ref<Collider> collider = _ally->Object()->Get<Collider>()) collider->SetEnabled(false);
        }
    }
};

REGISTER_COMPONENT(Stage291Singleton)

}  // namespace
