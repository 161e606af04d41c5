/*
 * Tracks which apple has come nearest to the road until a message arrives, then sends the target
 * to fetch it and walk off. The phase goes from watching to requested to running and never back,
 * so the run starts at most once. The fetching is a chain of routines, while the final walk is a
 * tween, and `Halt` ends both when he dies.
 */
#include "blocks/characters/apple_finder.h"

#include "blocks/characters/grounding.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "blocks/props/apple.h"
#include "engine/tween/tween.h"
#include "engine/visual/camera.h"
#include "framework/layers.h"

REGISTER_COMPONENT(AppleFinder)

void AppleFinder::CatchMessage(const Data&) {
    if (_phase == Phase::Watching) _phase = Phase::RunRequested;
}

void AppleFinder::FirstActive() {
    _enemy = Get<Enermy>();
    Listen(_enemy->OnDead, &AppleFinder::Halt);
    WheelBarrow::Instance()->Register(this);
}

void AppleFinder::Frame() {
    // Not every death raises `OnDead`.
    if (!_enemy->IsAlive()) return Halt();
    if (_phase == Phase::Watching) {
        WatchApples();
    } else if (_phase == Phase::RunRequested) {
        _phase = Phase::Running;
        // The phase has already moved on, so without an apple at this moment he never sets out.
        if (_appleTarget) Start(Run());
    }
}

void AppleFinder::TriggerEnter(Ref<Collider> other) {
    if (IsHurtObject(other)) Tween().Kill(TransformOf(Object()));
}

void AppleFinder::WatchApples() {
    for (const Ref<SceneObject> apple : _apples) {
        if (!apple) continue;
        const float distance = Distance(_roadAxisPoint->Position(), apple->Position());
        // The minimum holds over all frames, not just this one: an apple that passed at 3 and
        // rolled on to 8 still beats one lying at 5. A tie keeps the earlier apple.
        if (_min && distance >= *_min) continue;
        _min = distance;
        _appleTarget = apple;
    }
}

Routine AppleFinder::Run() {
    co_await Seconds(1);
    _enemy->RunAnimation();
    co_await Seconds(0.2f);
    co_await ReachApple();
    _enemy->StopAnimation();
    // `ReachApple` also ends when the apple is gone, so this has to be checked before it is picked
    // up.
    if (!_appleTarget) co_return;
    co_await PickUpApple();
    _enemy->RunAnimation();
    co_await Seconds(0.2f);
    WalkOff();
}

Routine AppleFinder::ReachApple() {
    for (bool reached = false; !reached && _appleTarget;) {
        // Read anew each frame, since the apple may still be rolling. He covers 5 units a second
        // and stops within 1 of it.
        const Vec3 apple = _appleTarget->Position();
        Object()->SetPosition(MoveTowards(Object()->Position(), apple, 5 * Time::Delta()));
        reached = Distance(Object()->Position(), apple) <= 1;
        Ground();
        co_await NextFrame();
    }
}

Routine AppleFinder::PickUpApple() {
    // Takes the apple out of the simulation, so that physics doesn't pull it from his hand.
    _appleTarget->Get<RigidBody>()->SetKinematic(true);
    _appleTarget->Get<Collider>()->SetEnabled(false);
    co_await Seconds(0.5f);
    _enemy->AnimatorSelf()->SetBool("Crouch_b", true);
    co_await Seconds(0.5f);
    _appleTarget->SetPosition(_handControlPoint->Position());
    // Shares the hand point's parent, and so moves along with it.
    _appleTarget->SetParent(_handControlPoint->Parent());
    _enemy->IdleAnimation();
    _enemy->AnimatorSelf()->SetBool("Crouch_b", false);
    co_await Seconds(0.5f);
}

void AppleFinder::WalkOff() {
    const Vec3 end = _endControlPoint->Position();
    Object()->LookAt(end);
    Tween().Move(Object(), end, 4).Linear().OnUpdate([this] { Ground(); }).OnComplete([this] {
        Object()->LookAt(Camera::Main()->Object()->Position());
        const Vec3 angles = Object()->LocalAngles();
        // Dropping the x angle keeps him from leaning towards a camera that is higher or lower.
        Object()->SetAngles({0, angles.y, angles.z});
        _enemy->IdleAnimation();
    });
}

void AppleFinder::Ground() {
    SnapToGround(Object(), Object()->Position() + kUp, LayerMask::Of(Layers::DEFAULT));
}

void AppleFinder::Halt() {
    StopRoutines();
    // Stopping the routines doesn't end the walk, which is a tween on his transform.
    Tween().Kill(TransformOf(Object()));
    SetEnabled(false);
}
