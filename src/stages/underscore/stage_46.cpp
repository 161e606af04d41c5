#include "stages/underscore/stage_46.h"

#include "stages/script.h"

void Stage_46_Enemy::FirstActive() {
    _anim = AnimatorOf(Object());
}

void Stage_46_Enemy::Run() {
    const float y = Object()->Position().y;
    _anim->Select("isWalking");
    Tween().Move(Object(), Level(kOut, y), kOutSeconds).Linear().OnComplete([this, y] {
        Tween().Rotate(Object(), kFacingRight, kTurnSeconds);
        Tween().Move(Object(), Level(kAtFood, y), kWalkSeconds).Linear().OnComplete([this, y] {
            Tween().Rotate(Object(), kFacingFood, kTurnSeconds).OnComplete([this, y] {
                _anim->Select("isBarking");
                After(kBarkSeconds, [this, y] {
                    Stage_46::Instance()->HideFood();
                    Tween().Rotate(Object(), kFacingRight, kTurnSeconds).OnComplete([this, y] {
                        _anim->Select("isWalking");
                        Tween().Move(Object(), Level(kGone, y), kWalkSeconds).Linear();
                    });
                });
            });
        });
    });
}

namespace {

/// What falls on the villain: the first villain it strikes bleeds and dies, and it goes up in smoke half a second
/// later. Should it meet the shelf first, it only goes up in smoke.
class Stage_46_HurtObject final : public Component {
    static constexpr float kFuseSeconds = 0.5f;

    bool _exploted = false;
    Vec3 pos{};

    void CollisionEnter(const Collision& hit) override {
        if (_exploted || !hit.object) return;
        if (hit.object->Name() == "Shelf") {
            _exploted = true;
            Tween().DelayedCall(kFuseSeconds, [this] { BlowUp(Object(), kAboveAndInFront); });
            return;
        }
        if (hit.object->Layer() != Layers::ENERMY) return;
        const Ref<Enermy> victim = hit.object->GetInParents<Enermy>();
        // One with no blood left is spared, and the next contact may still count.
        if (!victim || victim->BloodNumber-- <= 0) return;
        _exploted = true;
        pos = hit.object->Position();
        const Ref<SceneObject> struck = hit.object;
        Tween().DelayedCall(kFuseSeconds, [this, struck, victim] {
            SpillBlood(struck, pos);
            victim->GameClear(false);
            BlowUp(Object(), kAboveAndInFront);
        });
    }
};

}  // namespace

void Stage_46::Enabled() {
    // Added bare, it is only the marker that the targets ask after, with nothing to listen to.
    if (FakeChair) ListenWhileEnabled(FakeChair->SwitchEvent, &Stage_46::RemoveChair);
    if (Stick) ListenWhileEnabled(Stick->SwitchEvent, &Stage_46::DropSaw);
    ListenToSwitches(this, FakeHouse, &Stage_46::RemoveHouse);
}

void Stage_46::RemoveChair(bool, Ref<SceneObject>) {
    Chair->SetActive(false);
}

void Stage_46::DropSaw(bool, Ref<SceneObject>) {
    Saw->SetKinematic(false);
}

void Stage_46::RemoveHouse(bool, Ref<SceneObject> g) {
    if (_removeHouse) return;
    _removeHouse = true;
    // The piece that was shot breaks of the shot itself.
    for (const Ref<SwitchObject> piece : FakeHouse) {
        if (!piece || piece->Object() == g) continue;
        const Ref<SceneObject> pieceObject = piece->Object();
        Fracture::Burst(pieceObject, [this, pieceObject](float seconds) {
            if (seconds != 0) return;
            House->SetActive(false);
            Fracture::Explode(pieceObject);
        });
    }
    Tween().DelayedCall(kDogLeavesAfter, [this] { Dog->Run(); });
}

void Stage_46::HideFood() {
    Food->SetActive(false);
    Box->SetMass(kHeavyBox);
}

REGISTER_COMPONENT(Stage_46_Enemy)
REGISTER_COMPONENT(Stage_46_HurtObject)
REGISTER_COMPONENT(Stage_46)
