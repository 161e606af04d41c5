#include "stages/script.h"

namespace {

/// The villain stands on the second of six places in a row. Each of two buttons fires a ram at him: the first
/// knocks him one place towards -x, the second two places towards +x. A weight hangs over one place on a rope that
/// can be shot away.
class StageI86 final : public Component {
    Ref<SwitchObject> Button1;
    Ref<SceneObject> ExplosionPos1;
    Ref<SceneObject> Stick1;
    Ref<SwitchObject> Button2;
    Ref<SceneObject> ExplosionPos2;
    Ref<SceneObject> Stick2;
    Ref<Enermy> Target;
    Vec3 Stick1StartPos{};
    Vec3 Stick2StartPos{};
    /// Which place he is on, from 1 to 6.
    int CurrentRowTargetWasOn = 2;
    /// Copied beside itself for every bang of a ram.
    Ref<SceneObject> TemplatesExplosion;
    Ref<SwitchObject> RopeParent;
    // The two counts are crossed: each button's handler counts in the other's name.
    int CurrentButton1Active = 0;
    int CurrentButton2Active = 0;
    FIELDS(Button1, ExplosionPos1, Stick1, Button2, ExplosionPos2, Stick2, Target, Stick1StartPos, Stick2StartPos,
           CurrentRowTargetWasOn, TemplatesExplosion, RopeParent, CurrentButton1Active, CurrentButton2Active)

    /// The rams travel 50 units a second.
    static constexpr float kStickSpeed = 50;
    static constexpr float kPlaceSpacing = 1.85f;

    void FirstActive() override {
        Stick1StartPos = Stick1->Position();
        Stick2StartPos = Stick2->Position();
    }

    void Enabled() override {
        ListenWhileEnabled(Button1->SwitchEvent, &StageI86::Button1Active);
        ListenWhileEnabled(Button2->SwitchEvent, &StageI86::Button2Active);
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageI86::TearRope);
    }

    void Button1Active(bool, Ref<SceneObject> obj) {
        const int before = CurrentButton2Active++;
        if (before == 0 && CurrentButton1Active == 2) HintIndicator::ShowAimByIndex(4);
        FireRam(obj, Stick1, Stick1StartPos, ExplosionPos1, 1, true);
    }

    void Button2Active(bool, Ref<SceneObject> obj) {
        const int before = CurrentButton1Active++;
        if (before == 0) HintIndicator::ShowAimByIndex(2);
        if (before == 1) HintIndicator::ShowAimByIndex(3);
        FireRam(obj, Stick2, Stick2StartPos, ExplosionPos2, 2, false);
    }

    /// The ram shoots out until it is level with his hip, bangs and knocks him on, then slides home.
    void FireRam(Ref<SceneObject> button, Ref<SceneObject> stick, Vec3 home, Ref<SceneObject> explosionPos, int unit,
                 bool isMoveLeft) {
        const float dx = Target->GetHip()->Position().x - button->Position().x;
        const float d = std::abs(dx) / kStickSpeed;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().MoveX(stick, stick->Position().x + dx, d).Eased(Ease::InSine))
            .Call([this, explosionPos, unit, isMoveLeft] {
                CreateExploseAt(explosionPos->Position());
                TargetMove(unit, isMoveLeft);
            })
            .Append(Tween().MoveX(stick, home.x, d).Eased(Ease::OutSine));
        ActiveSwitchAfter(Button1->Object(), 2 * d + 0.3f);
        ActiveSwitchAfter(Button2->Object(), 2 * d + 0.3f);
    }

    /// Neither button takes a shot until the ram is home again.
    void ActiveSwitchAfter(Ref<SceneObject> obj, float duration) {
        SetCollidersEnabled(obj, false);
        Start(ExtensionComponent::DelayAction(this, duration, [obj] { SetCollidersEnabled(obj, true); }));
    }

    void CreateExploseAt(Vec3 position) {
        const Ref<SceneObject> blast = Copy(TemplatesExplosion, TemplatesExplosion->Parent());
        blast->SetPosition(position);
        blast->SetAngles({});
        blast->SetActive(true);
    }

    void TargetMove(int unit, bool isMoveLeft) {
        const int s = isMoveLeft ? -1 : 1;
        int next = CurrentRowTargetWasOn + unit * s;
        if (next < 1 || next > 6) {
            // Knocked towards the end of the row, he goes as far as there is room for.
            if (CurrentRowTargetWasOn == 5) {
                next = 6;
                unit = 1;
            } else if (CurrentRowTargetWasOn == 2) {
                next = 1;
                unit = 1;
            } else {
                return;
            }
        }
        CurrentRowTargetWasOn = next;
        Target->JumpStaticAnimation(0.75f);
        const Ref<SceneObject> target = Target->Object();
        const Vec3 from = target->LocalPosition();
        Tween()
            .LocalJump(target, {from.x + static_cast<float>(s * unit) * kPlaceSpacing, from.y, from.z}, 0.5f, 1, 0.3f)
            .Linear()
            .OnComplete([this] {
                Target->StopAnimation();
                Target->SetAnimationSpeed(1);
                Target->IdleAnimation();
            });
    }

    void TearRope() { RopeParent->Object()->SetActive(false); }
};

REGISTER_COMPONENT(StageI86)

}  // namespace
