#include "stages/script.h"

namespace {

/// The villain stands on a platform; a barrel waits on a shelf behind a box. A shot at the platform drops him; at the
/// box, clears it away; at the shelf, moves the hint on to the barrel once the box is gone; and a shot at the barrel
/// blows it up, with a moment's killing blast where it was.
class Stage_140 final : public Component {
    static constexpr float kDrop = 4.5f;

    Ref<SwitchObject> Barrel;
    Ref<SwitchObject> Box;
    Ref<SwitchObject> Platform;
    /// What carries the villain.
    Ref<SceneObject> Enemy;
    Ref<SwitchObject> TntPlatform;
    /// Hidden but for a moment after the blast.
    Ref<SceneObject> HitBox;
    /// What the box's own check of the shot may meet.
    LayerMask Mask;
    FIELDS(Barrel, Box, Platform, Enemy, TntPlatform, HitBox, Mask)

    void Enabled() override {
        ListenWhileEnabled(Box->SwitchEvent, &Stage_140::ReleaseBox);
        ListenWhileEnabled(Barrel->SwitchEvent, &Stage_140::Explose);
        ListenWhileEnabled(Platform->SwitchEvent, &Stage_140::Drop);
        ListenWhileEnabled(TntPlatform->SwitchEvent, &Stage_140::DropTnt);
    }

    void ReleaseBox() {
        const Ray ray = Camera::Main()->RayThrough(Vec2(GameManager::Instance()->TouchPosition));
        if (Physics::Raycast(ray, 100000, Mask)) Box->Object()->SetActive(false);
    }

    void Explose(bool, Ref<SceneObject> g) {
        HitBox->SetPosition(g->Position());
        HitBox->SetActive(true);
        After(0.5f, [this] { HitBox->SetActive(false); });
        SpawnBlast(g->Position() + kAboveAndInFront, Object());
        g->SetActive(false);
    }

    void Drop() { Tween().LocalMoveY(Enemy, Enemy->LocalPosition().y - kDrop, 0.35f).Linear(); }

    void DropTnt() {
        if (Box->Object()->IsActive()) return;
        Tween().DelayedCall(2, [] { HintIndicator::ShowAimByIndex(4); }).Keyed(this);
    }
};

REGISTER_COMPONENT(Stage_140)

}  // namespace
