#include "engine/visual/camera.h"
#include "stages/script.h"

namespace {

/// Two men walk to the left: the friend from the start, the villain once he is dropped from his raised floor. A rope
/// holds the trapdoor over a pit; once it is cut, whoever is on the trapdoor falls in. The first to step onto the
/// seesaw flips a bomb into the pit, whose blast breaks the bear's cage, and the bear goes for the man down there.
class Stage_F92 final : public Singleton<Stage_F92> {
public:
    bool Drop1() const { return _inZone1; }
    void SetDrop1(bool inside) { _inZone1 = inside; }
    bool Drop2() const { return _inZone2; }
    void SetDrop2(bool inside) { _inZone2 = inside; }

    /// The seesaw has tipped under a walker: the bomb flies.
    void Toss() {
        const Ref<RigidBody> bomb = Bomb;
        bomb->SetVelocity({});
        bomb->SetSpin({});
        bomb->SetKinematic(false);
        bomb->AddForce(Force);
    }

    /// The bomb has hit the wall: it goes off, the cage breaks, and the bear goes for whoever is in the pit.
    void Explode(Ref<SceneObject> bomb) {
        PlayBlastSound();
        SpawnHarmlessBlast(bomb->Position() + Vec3{0, 1, -1}, Object());
        bomb->SetActive(false);
        for (const Ref<SceneObject> part : BreakWall) BurstOrExplode(part);
        SetAllActive(Wall, false);
        const Ref<SceneObject> bear = Bear->Object();
        bear->SetPosition(bear->Position() + Vec3{0, 0, 2});
        Tween().DelayedCall(1, [this, bear] {
            Bear->SetTrigger("Walk");
            const float a = _drop1 ? P1->Object()->LocalPosition().x : _drop2 ? P2->Object()->LocalPosition().x : 0;
            const float x = bear->LocalPosition().x;
            Tween().LocalMoveX(bear, a + 3, std::abs(a - 3 - x) * 0.15f).Linear().OnComplete([this] { BearAttack(); });
        });
    }

    /// Someone came onto the trapdoor, or left it.
    void CheckDrop() {
        if (!_cutRope) return;
        FallIfOnTrapdoor();
    }

private:
    Ref<Enermy> P1;
    /// The friend.
    Ref<Enermy> P2;
    Ref<SwitchObject> Floor;
    Ref<SwitchObject> Frope;
    Ref<RopeLine> Rope;
    /// What the shot at the rope must pass through to count.
    LayerMask Mask;
    Vec3 Force{};
    Ref<RigidBody> Bomb;
    List<Ref<SceneObject>> Wall;
    List<Ref<SceneObject>> BreakWall;
    Ref<Animator> Bear;
    bool _inZone1 = false;
    bool _inZone2 = false;
    bool _drop1 = false;
    bool _drop2 = false;
    bool _cutRope = false;
    FIELDS(P1, P2, Floor, Frope, Rope, Mask, Force, Bomb, Wall, BreakWall, Bear, _inZone1, _inZone2, _drop1, _drop2,
           _cutRope)

    static constexpr float kPitDepth = 7;
    static constexpr float kRayLength = 100000;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F92::StartGame);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F92::DropP1);
        ListenWhileEnabled(Frope->SwitchEvent, &Stage_F92::CutRope);
    }

    void Destroyed() override {
        if (P1) Tween().Kill(TransformOf(P1->Object()));
        if (P2) Tween().Kill(TransformOf(P2->Object()));
        if (Bear) Tween().Kill(TransformOf(Bear->Object()));
    }

    /// Walks him to the left by `by`, at 0.75 s a unit.
    TweenHandle WalkLeft(Ref<Enermy> man, float by) {
        man->WalkSAnimation();
        const Ref<SceneObject> body = man->Object();
        body->SetAngles({0, -90, 0});
        return Tween().LocalMoveX(body, body->LocalPosition().x - by, by * 0.75f).Linear();
    }

    void StartGame() { WalkLeft(P2, 15); }

    void DropP1() {
        const Ref<SceneObject> body = P1->Object();
        Tween().LocalMoveY(body, body->LocalPosition().y - 4.75f, 0.35625f).Linear();
        const bool cut = _cutRope;
        Tween().DelayedCall(1, [this, cut] {
            if (cut) {
                WalkLeft(P1, 3).OnComplete([this] { P1->IdleAnimation(); });
            } else {
                WalkLeft(P1, 17).OnComplete([this] { P1->GameOver(false); });
            }
        });
    }

    void CutRope() {
        const Vec3 touch = GameManager::Instance()->TouchPosition;
        if (!Physics::Raycast(Camera::Main()->RayThrough({touch.x, touch.y}), kRayLength, Mask)) return;
        _cutRope = true;
        FallIfOnTrapdoor();
    }

    void FallIfOnTrapdoor() {
        if (_inZone1) Fall(P1, _drop1);
        if (_inZone2) Fall(P2, _drop2);
    }

    void Fall(Ref<Enermy> man, bool& dropped) {
        dropped = true;
        const Ref<SceneObject> body = man->Object();
        Tween().Kill(TransformOf(body));
        body->SetAngles({0, 180, 0});
        man->IdleAnimation();
        Tween().LocalMoveY(body, body->LocalPosition().y - kPitDepth, 0.525f).Linear();
    }

    void BearAttack() {
        Bear->SetTrigger("Attack");
        if (_drop1) Tween().DelayedCall(1.1f, [this] { P1->GameClear(true); });
        if (_drop2) Tween().DelayedCall(1, [this] { P2->GameOver(true); });
    }
};

REGISTER_COMPONENT(Stage_F92)

/// The seesaw: the first walker to step on it stops there and tips it.
class Stage_F92_Balance final : public Component {
    bool _toss = false;
    FIELDS(_toss)

    void CollisionEnter(const Collision& collision) override {
        if (_toss || !collision.object || collision.object->Tag() != "Player") return;
        _toss = true;
        PlayTweenOn(Object());
        Tween().Kill(TransformOf(collision.object));
        Stage_F92::Instance()->Toss();
    }
};

REGISTER_COMPONENT(Stage_F92_Balance)

/// The wall that the bomb goes off against.
class Stage_F92_BombTrigger final : public Component {
    void CollisionEnter(const Collision& collision) override {
        if (collision.object && collision.object->Name().find("Bomb") != std::string::npos) {
            Stage_F92::Instance()->Explode(collision.object);
        }
    }
};

REGISTER_COMPONENT(Stage_F92_BombTrigger)

/// The trapdoor's zone: it tells the stage who is standing on it.
class Stage_F92_Trigger final : public Component {
    void TriggerEnter(Ref<Collider> other) override { Report(other, true); }
    void TriggerExit(Ref<Collider> other) override { Report(other, false); }

    void Report(Ref<Collider> other, bool inside) {
        const std::string& name = other->Object()->Name();
        const Ref<Stage_F92> stage = Stage_F92::Instance();
        if (name == "P1") {
            stage->SetDrop1(inside);
        } else if (name == "P2") {
            stage->SetDrop2(inside);
        } else {
            return;
        }
        // Only an arrival can make him fall: a man who steps off is simply no longer on the trapdoor.
        if (inside) stage->CheckDrop();
    }
};

REGISTER_COMPONENT(Stage_F92_Trigger)

}  // namespace
