#include "stages/script.h"

namespace {

/// A villain stands on a catwalk. The crate that drops beside him sends him walking off to the exit door, over a hatch;
/// the second holder lets the hatch go, and a spike bed rises under it. A workman then comes to look down from the
/// floor above, and shooting that floor out while the spike is up kills him.
class Stage_F122 final : public Singleton<Stage_F122> {
public:
    /// The crate has landed on the sensor.
    void MoveE1() {
        _onFloor = true;
        HintIndicator::ShowAimByIndex(1);
        Face(E1, 90);
        E1->WalkSAnimation();
        Tween().LocalMoveX(E1, E1->Object()->LocalPosition().x + kWalk, kWalkSeconds).Linear().OnComplete([this] {
            Face(E1, 0);
            if (_openDoor) {
                GoThrough();
                return;
            }
            E1->IdleAnimation();
            OpenDoor();
            Tween().DelayedCall(kDoorPause, [this] {
                E1->WalkSAnimation();
                GoThrough();
            });
        });
    }

private:
    static constexpr float kWalk = 9;
    static constexpr float kWalkSeconds = 4.5f;
    static constexpr float kThrough = 3;
    static constexpr float kThroughSeconds = 1.5f;
    static constexpr float kDoorPause = 0.5f;
    /// Where along the catwalk the hatch lets him down, and how far.
    static constexpr float kHatchFrom = -0.8f;
    static constexpr float kHatchTo = 2.7f;
    static constexpr float kDrop = 2;
    static constexpr float kDropSeconds = 0.1f;
    static constexpr float kWorkmanDelay = 0.5f;
    static constexpr float kWorkmanWalk = 5;
    static constexpr float kWorkmanSeconds = 2.5f;
    /// The attachment of each rope that its holder keeps.
    static constexpr int kHeldEnd = 1;

    /// The fake ropes only take the shot.
    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<RigidBody> Box1;
    Ref<RigidBody> Box2;
    Ref<SwitchObject> B1;
    Ref<SwitchObject> B2;
    Ref<SceneObject> Spike;
    Ref<SwitchObject> Floor;
    Ref<SwitchObject> Door;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<RopeLine> Rope1;
    Ref<RopeLine> Rope2;
    LayerMask Mask;
    Ref<SceneObject> FB1;
    Ref<SceneObject> FB2;
    FIELDS(FRope1, FRope2, Box1, Box2, B1, B2, Spike, Floor, Door, E1, E2, Rope1, Rope2, Mask, FB1, FB2)

    bool _breakFloor = false;
    bool _openDoor = false;
    bool _onFloor = false;

    void Enabled() override {
        ListenWhileEnabled(B1->SwitchEvent, &Stage_F122::Break1);
        ListenWhileEnabled(B2->SwitchEvent, &Stage_F122::ShowSpike);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F122::BreakFloor);
        ListenWhileEnabled(Door->SwitchEvent, &Stage_F122::OpenDoor);
    }

    /// The holder gives way to its cracked copy.
    static void ShowCopy(Ref<SceneObject> copy, Ref<SceneObject> holder) {
        copy->SetActive(true);
        holder->SetActive(false);
        copy->SetPosition(holder->Position());
    }

    void Break1(bool, Ref<SceneObject> holder) {
        ShowCopy(FB1, holder);
        Rope1->Release(kHeldEnd);
        BurstOrExplode(FB1);
    }

    void ShowSpike(bool, Ref<SceneObject> holder) {
        ShowCopy(FB2, holder);
        BurstOrExplode(FB2);
        const Vec3 at = Spike->Position();
        Spike->SetPosition({at.x, holder->Position().y, at.z});
        Spike->SetActive(true);
        Rope2->Release(kHeldEnd);
        if (_onFloor) {
            const float x = E1->Object()->Position().x;
            if (x > kHatchFrom && x < kHatchTo) {
                Tween().Kill(TransformOf(E1));
                Tween().LocalMoveY(E1, E1->Object()->LocalPosition().y - kDrop, kDropSeconds).Linear();
            } else if (x < kHatchFrom) {
                Tween().Kill(TransformOf(E1));
                E1->IdleAnimation();
            }
        }
        if (_breakFloor) return;
        Tween().DelayedCall(kWorkmanDelay, [this] {
            if (_breakFloor) return;
            E2->WalkSAnimation();
            Face(E2, -90);
            Tween()
                .LocalMoveX(E2, E2->Object()->LocalPosition().x - kWorkmanWalk, kWorkmanSeconds)
                .Linear()
                .OnComplete([this] {
                    E2->IdleAnimation();
                    Face(E2, 180);
                });
        });
    }

    void BreakFloor() {
        _breakFloor = true;
        if (!Spike->IsActive()) return;
        Tween().Kill(TransformOf(E2));
        E2->GameOver(true);
    }

    void OpenDoor() {
        TweenOn(Door->Object())->PlayForward();
        _openDoor = true;
    }

    /// Through the door and away: the villain has escaped.
    void GoThrough() {
        Tween().LocalMoveZ(E1, E1->Object()->LocalPosition().z + kThrough, kThroughSeconds).Linear().OnComplete([this] {
            E1->IdleAnimation();
            TweenOn(Door->Object())->PlayBack();
            _openDoor = false;
            E1->GameOverWithoutDeath();
        });
    }
};

/// The floor under the crate: its first landing sends the villain walking.
class Stage_F122_Bottom final : public Component {
    bool _contact = false;
    FIELDS(_contact)

    void CollisionEnter(const Collision& hit) override {
        if (_contact || !hit.object || hit.object->Name() != "crate-box") return;
        _contact = true;
        Stage_F122::Instance()->MoveE1();
    }
};

REGISTER_COMPONENT(Stage_F122)
REGISTER_COMPONENT(Stage_F122_Bottom)

}  // namespace
