#include <limits>

#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// Switches sorted into groups: a shot at one of group A or D sets off the rest of its group, one of group B uncovers
/// the button, one of group C or E bursts its whole group. The button frees the balls and slides the handle; either
/// false rope cuts both real ones at the same place. The villain's death wins, unless the one to protect dies too.
class StageI132 final : public Component {
    static constexpr int kButtonHint = 2;
    static constexpr int kRopeHint = 3;
    static constexpr float kHandleSlide = 9;
    static constexpr float kHandleSeconds = 4;
    static constexpr float kEndlessRay = 100000;
    static constexpr int kFewestElements = 3;
    static constexpr float kTargetCheck = 2;
    static constexpr float kAllyCheck = 1;

    List<Ref<SwitchObject>> ListA;
    List<Ref<SwitchObject>> ListB;
    List<Ref<SwitchObject>> ListC;
    List<Ref<SwitchObject>> ListD;
    List<Ref<SwitchObject>> ListE;
    List<Ref<RigidBody>> ListBall;
    List<Ref<SwitchObject>, 1> ListRope;
    List<Ref<RopeLine>, 2> ListRopeReal;
    /// Kept for the template; nothing reads it.
    LayerMask Mask;
    Ref<SceneObject> Hangle;
    Ref<SwitchObject> SwitchButton;
    Ref<Enermy> Target;
    Ref<Enermy> Ally;
    FIELDS(ListA, ListB, ListC, ListD, ListE, ListBall, ListRope, ListRopeReal, Mask, Hangle, SwitchButton, Target,
           Ally)

    bool IsTargetDead = false;
    bool IsAllyDead = false;

    void Enabled() override {
        SwitchButton->Object()->SetActive(false);
        ListenWhileEnabled(Target->OnDead, &StageI132::TargetDead);
        ListenWhileEnabled(Ally->OnDead, &StageI132::AllyDead);
        ListenWhileEnabled(SwitchButton->SwitchEvent, &StageI132::TriggerButton);
        ListenToSwitches(this, ListA, &StageI132::ObjASwitch);
        ListenToSwitches(this, ListB, &StageI132::ObjBSwitch);
        ListenToSwitches(this, ListC, &StageI132::ObjCSwitch);
        ListenToSwitches(this, ListD, &StageI132::ObjDSwitch);
        ListenToSwitches(this, ListE, &StageI132::ObjESwitch);
        ListenToSwitches(this, ListRope, &StageI132::CutRope);
    }

    void ObjASwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListA, fired); }
    void ObjDSwitch(bool, Ref<SceneObject> fired) { FireTheOthers(ListD, fired); }
    void ObjCSwitch() { BurstThenExplodeAll(ListC); }
    void ObjESwitch() { BurstThenExplodeAll(ListE); }

    void ObjBSwitch() {
        SwitchButton->Object()->SetActive(true);
        HintIndicator::ShowAimByIndex(kButtonHint);
    }

    void TriggerButton() {
        for (const Ref<RigidBody> ball : ListBall) ball->SetFrozen(Freeze::None);
        if (const Ref<TweenComponent> press = TweenOn(SwitchButton->Object())) press->SetEnabled(true);
        Tween().LocalMoveX(Hangle, Hangle->LocalPosition().x + kHandleSlide, kHandleSeconds).Linear().Keyed(this);
        if (ListRope.front()->Object()->IsActive()) HintIndicator::ShowAimByIndex(kRopeHint);
    }

    void CutRope(bool, Ref<SceneObject> fake) {
        for (const Ref<SwitchObject> each : ListRope) each->Object()->SetActive(false);
        const int cut = IndexOf(ListRope, fake);
        const Ref<RopeLine> rope = ListRopeReal[cut];
        const Ref<RopeLine> other = ListRopeReal[cut == 0 ? 1 : 0];
        if (!rope || rope->ElementCount() < kFewestElements) return;
        const Vec3 touch = GameManager::Instance()->TouchPosition;
        const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->RayThrough({touch.x, touch.y}), kEndlessRay,
                                                           LayerMask::Of(Layers::DEFAULT));
        if (!hit) return;
        int chosen = 0;
        float nearest = std::numeric_limits<float>::max();
        const std::vector<RopeLine::Element> elements = rope->Elements();
        for (size_t index = 0; index < elements.size(); ++index) {
            const RopeLine::Element& element = elements[index];
            // A line that this stage has always logged; it stays.
            Log::Info("elements data: {} - {} - {}", element.particle1, element.particle2, element.restLength);
            const float distance = std::min(glm::distance(rope->ParticlePosition(element.particle1), hit->point),
                                            glm::distance(rope->ParticlePosition(element.particle2), hit->point));
            if (distance < nearest) {
                nearest = distance;
                chosen = static_cast<int>(index);
            }
        }
        rope->Tear(chosen);
        // The other rope parts at the same element, not at its own nearest.
        if (other) other->Tear(chosen);
    }

    void TargetDead() {
        IsTargetDead = true;
        After(kTargetCheck, [this] { CheckGameClear(); });
    }

    void AllyDead() {
        const Ref<SceneObject> ally = Ally->Object();
        ally->SetLocalAngles(Target->Object()->LocalAngles());
        ally->SetLocalScale(Target->Object()->LocalScale());
        IsAllyDead = true;
        After(kAllyCheck, [this] { CheckGameClear(); });
    }

    void CheckGameClear() {
        if (IsAllyDead) {
            Lose();
        } else if (IsTargetDead) {
            Win();
        }
    }
};

REGISTER_COMPONENT(StageI132)

}  // namespace
