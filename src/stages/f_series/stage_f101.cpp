#include "stages/script.h"

namespace {

/// Two men on two cracked blocks, in a room with a gas outlet. Under the blocks a passage leads to a door, and a wall
/// hangs on a rope over it. Shot, a block drops its man to the passage, and the gas burns whoever is still up there
/// 4 s later: his man to burn, the other to get down first. A man down below runs for an open door unless the wall
/// has dropped in his way.
class Stage_F101 final : public Component {
    static constexpr float kDrop = 5;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kPause = 0.5f;
    static constexpr float kFloorDelay = 1;
    static constexpr float kBurnDelay = 4;

    /// The first leg of each man's run: how far, and in how long.
    struct FirstLeg {
        float distance;
        float seconds;
    };
    static constexpr FirstLeg kFirstLegA{4, 1};
    static constexpr FirstLeg kFirstLegB{1, 0.25f};

    Ref<SwitchObject> FRope;
    Ref<RopeLine> Rope;
    bool _dropWall = false;
    Ref<SwitchObject> BlockA;
    Ref<SwitchObject> BlockB;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    bool _dropA = false;
    bool _dropB = false;
    Ref<SwitchObject> Door;
    bool _open = false;
    LayerMask Mask;
    Ref<SwitchObject> Gas;
    Ref<SceneObject> Fire;
    Ref<SceneObject> Floor;
    FIELDS(FRope, Rope, _dropWall, BlockA, BlockB, E1, E2, _dropA, _dropB, Door, _open, Mask, Gas, Fire, Floor)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_F101::CutRope);
        ListenWhileEnabled(Door->SwitchEvent, &Stage_F101::OpenDoor);
        ListenWhileEnabled(BlockA->SwitchEvent, &Stage_F101::DropA);
        ListenWhileEnabled(BlockB->SwitchEvent, &Stage_F101::DropB);
        ListenWhileEnabled(Gas->SwitchEvent, &Stage_F101::FireUp);
    }

    /// The rope parts by itself; the script only notes that the wall is down.
    void CutRope() {
        if (ShotHit(Mask)) _dropWall = true;
    }

    void DropA() { Drop(E1, _dropA, kFirstLegA, true); }

    /// Unlike his, this man's pause does not look at the wall: he starts anyway, and it stops him after his first leg.
    void DropB() { Drop(E2, _dropB, kFirstLegB, false); }

    void Drop(Ref<Enermy> man, bool& dropped, FirstLeg first, bool heedsWall) {
        const Ref<SceneObject> body = man->Object();
        Tween()
            .LocalMoveY(body, body->LocalPosition().y - kDrop, kDropSeconds)
            .Linear()
            .OnComplete([=, this, &dropped] {
                dropped = true;
                Tween().DelayedCall(kPause, [=, this] {
                    if (_open && !(heedsWall && _dropWall)) Escape(man, first);
                });
            });
    }

    void OpenDoor() {
        TweenOn(Door)->PlayForward();
        _open = true;
        Tween().DelayedCall(kPause, [this] {
            if (_dropWall) return;
            if (_dropA) Escape(E1, kFirstLegA);
            if (_dropB) Escape(E2, kFirstLegB);
        });
    }

    void Escape(Ref<Enermy> man, FirstLeg first) {
        const Ref<SceneObject> body = man->Object();
        body->SetLocalAngles({0, 90, 0});
        man->RunAnimation();
        Tween()
            .LocalMoveX(body, body->LocalPosition().x + first.distance, first.seconds)
            .Linear()
            .OnComplete([=, this] {
                if (_dropWall) return man->IdleAnimation();
                Tween().LocalMoveX(body, body->LocalPosition().x + 6, 1.5f).Linear().OnComplete([=, this] {
                    body->SetLocalAngles({0, 0, 0});
                    Tween().LocalMoveZ(body, body->LocalPosition().z + 5, 1.25f).Linear().OnComplete([=, this] {
                        body->SetLocalAngles({0, 90, 0});
                        Tween().LocalMoveX(body, body->LocalPosition().x + 5, 1.25f).Linear();
                        if (man == E2) E2->GameOverWithoutDeath();
                    });
                });
            });
    }

    void FireUp() {
        Fire->SetActive(true);
        Tween().DelayedCall(kFloorDelay, [this] { Floor->SetActive(true); });
        // The protected man's death is asked for first, so that when both burn the stage is lost.
        Tween().DelayedCall(kBurnDelay, [this] {
            if (!_dropA) E1->GameOver(false);
            if (!_dropB) E2->GameClear(false);
        });
    }
};

REGISTER_COMPONENT(Stage_F101)

}  // namespace
