#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// A switch that shows each tap by swapping between two colours, the second first.
class Stage_F142_Button final : public Component {
    List<Color> MainColor;
    Ref<MeshRenderer> render;
    FIELDS(MainColor, render)

    bool _on = true;
    Ref<SwitchObject> obj;

    void Enabled() override {
        obj = Object()->Get<SwitchObject>();
        ListenWhileEnabled(obj->SwitchEvent, &Stage_F142_Button::ChangeColor);
    }

    void ChangeColor() {
        const bool was = _on;
        _on = !_on;
        render->SetTint(MainColor.at(was ? 1 : 0));
    }
};

/// Four lanes side by side, each with a lock button, an upper lever that lowers part of the lane, a floor in each of
/// two rows, a door, and a lower lever that drops a hanging load. Whatever is done in one lane is done at once in every
/// lane that is not locked, unless the lane acted on is locked itself. The people in the lanes decide the stage.
class Stage_F142 final : public Component {
    static constexpr int kLanes = 4;
    static constexpr float kLowerBy = 0.65f;
    static constexpr float kLowerSeconds = 0.5f;
    /// The load hangs from the rope's second attachment.
    static constexpr int kLoadAttachment = 1;

    Ref<SwitchObject> SW1, SW2, SW3, SW4;
    bool _a = false, _b = false, _c = false, _d = false;
    Ref<SwitchObject> LV1, LV2, LV3, LV4;
    Ref<SceneObject> H1, H2, H3, H4;
    Ref<SwitchObject> P1, P2, P3, P4;
    Ref<SwitchObject> P5, P6, P7, P8;
    Ref<SwitchObject> D1, D2, D3, D4;
    Ref<SwitchObject> LV11, LV22, LV33, LV44;
    Ref<RopeLine> R1, R2, R3, R4;
    Ref<RigidBody> B1, B2, B3, B4;
    Ref<TweenComponent> T1, T2, T3, T4;
    FIELDS(SW1, SW2, SW3, SW4, LV1, LV2, LV3, LV4, H1, H2, H3, H4, P1, P2, P3, P4, P5, P6, P7, P8, D1, D2, D3, D4, LV11,
           LV22, LV33, LV44, R1, R2, R3, R4, B1, B2, B3, B4, T1, T2, T3, T4)

    /// The members of one lane, numbered from 0.
    struct Lane {
        Ref<SwitchObject> lock;
        bool* locked;
        Ref<SwitchObject> upperLever;
        Ref<SceneObject> lowered;
        Ref<SwitchObject> upperFloor;
        Ref<SwitchObject> lowerFloor;
        Ref<SwitchObject> door;
        Ref<SwitchObject> lowerLever;
        Ref<RopeLine> rope;
        Ref<RigidBody> load;
        Ref<TweenComponent> tween;
    };

    Lane LaneAt(int lane) {
        switch (lane) {
            case 0: return {SW1, &_a, LV1, H1, P1, P5, D1, LV11, R1, B1, T1};
            case 1: return {SW2, &_b, LV2, H2, P2, P6, D2, LV22, R2, B2, T2};
            case 2: return {SW3, &_c, LV3, H3, P3, P7, D3, LV33, R3, B3, T3};
            default: return {SW4, &_d, LV4, H4, P4, P8, D4, LV44, R4, B4, T4};
        }
    }

    using Handler = void (Stage_F142::*)();
    static Handler UpperLeverHandler(int lane) {
        static constexpr std::array<Handler, kLanes> handlers{&Stage_F142::SwitchL<0>, &Stage_F142::SwitchL<1>,
                                                              &Stage_F142::SwitchL<2>, &Stage_F142::SwitchL<3>};
        return handlers.at(lane);
    }

    void Enabled() override {
        ListenWhileEnabled(SW1->SwitchEvent, &Stage_F142::Switch<0>);
        ListenWhileEnabled(SW2->SwitchEvent, &Stage_F142::Switch<1>);
        ListenWhileEnabled(SW3->SwitchEvent, &Stage_F142::Switch<2>);
        ListenWhileEnabled(SW4->SwitchEvent, &Stage_F142::Switch<3>);
        ListenWhileEnabled(LV1->SwitchEvent, UpperLeverHandler(0));
        ListenWhileEnabled(LV2->SwitchEvent, UpperLeverHandler(1));
        ListenWhileEnabled(LV3->SwitchEvent, UpperLeverHandler(2));
        ListenWhileEnabled(LV4->SwitchEvent, UpperLeverHandler(3));
        ListenWhileEnabled(P1->SwitchEvent, &Stage_F142::Drop<0, true>);
        ListenWhileEnabled(P2->SwitchEvent, &Stage_F142::Drop<1, true>);
        ListenWhileEnabled(P3->SwitchEvent, &Stage_F142::Drop<2, true>);
        ListenWhileEnabled(P4->SwitchEvent, &Stage_F142::Drop<3, true>);
        ListenWhileEnabled(P5->SwitchEvent, &Stage_F142::Drop<0, false>);
        ListenWhileEnabled(P6->SwitchEvent, &Stage_F142::Drop<1, false>);
        ListenWhileEnabled(P7->SwitchEvent, &Stage_F142::Drop<2, false>);
        ListenWhileEnabled(P8->SwitchEvent, &Stage_F142::Drop<3, false>);
        ListenWhileEnabled(D1->SwitchEvent, &Stage_F142::Open<0>);
        ListenWhileEnabled(D2->SwitchEvent, &Stage_F142::Open<1>);
        ListenWhileEnabled(D3->SwitchEvent, &Stage_F142::Open<2>);
        ListenWhileEnabled(D4->SwitchEvent, &Stage_F142::Open<3>);
        ListenWhileEnabled(LV11->SwitchEvent, &Stage_F142::Down<0>);
        ListenWhileEnabled(LV22->SwitchEvent, &Stage_F142::Down<1>);
        ListenWhileEnabled(LV33->SwitchEvent, &Stage_F142::Down<2>);
        ListenWhileEnabled(LV44->SwitchEvent, &Stage_F142::Down<3>);
    }

    /// The other lanes that follow this one: none if it is locked itself.
    std::vector<int> Followers(int lane) {
        std::vector<int> followers;
        if (*LaneAt(lane).locked) return followers;
        for (int other = 0; other < kLanes; ++other) {
            if (other != lane && !*LaneAt(other).locked) followers.push_back(other);
        }
        return followers;
    }

    static void PlayRotationOn(Ref<SwitchObject> lever) {
        if (const Ref<RotationTween> turn = lever->Object()->GetInChildren<RotationTween>(Search::All)) {
            turn->PlayForward();
        }
    }

    void LowerPart(int lane) {
        const Ref<SceneObject> part = LaneAt(lane).lowered;
        Tween().LocalMoveY(part, part->LocalPosition().y - kLowerBy, kLowerSeconds).Linear();
    }

    void ReleaseLoad(int lane) {
        const Lane each = LaneAt(lane);
        PlayRotationOn(each.lowerLever);
        if (const Ref<RopeAttachment> holds = each.rope->Attachment(kLoadAttachment)) holds->SetEnabled(false);
        DetachFromRopes(each.load);
        each.load->SetFrozen(Freeze::None);
        each.tween->SetEnabled(false);
    }

    template <int Lane>
    void Switch() {
        *LaneAt(Lane).locked = true;
    }

    template <int Lane>
    void SwitchL() {
        const Ref<SwitchObject> lever = LaneAt(Lane).upperLever;
        PlayRotationOn(lever);
        LowerPart(Lane);
        lever->SwitchEvent.Remove(this, UpperLeverHandler(Lane));
        for (const int other : Followers(Lane)) {
            const Ref<SwitchObject> pulled = LaneAt(other).upperLever;
            pulled->SwitchEvent.Remove(this, UpperLeverHandler(other));
            pulled->TriggerSwitch();
            LowerPart(other);
            PlayRotationOn(pulled);
        }
    }

    // The tapped floor breaks by its own layer; this breaks the same row's floors in the lanes that follow.
    template <int Lane, bool Upper>
    void Drop() {
        for (const int other : Followers(Lane)) {
            const Ref<SwitchObject> floor = Upper ? LaneAt(other).upperFloor : LaneAt(other).lowerFloor;
            if (floor) BurstOrExplode(floor->Object());
        }
    }

    template <int Lane>
    void Open() {
        PlayRotationOn(LaneAt(Lane).door);
        if (Lane == 0) HintIndicator::ShowAimByIndex(2);
        for (const int other : Followers(Lane)) PlayRotationOn(LaneAt(other).door);
    }

    template <int Lane>
    void Down() {
        ReleaseLoad(Lane);
        for (const int other : Followers(Lane)) {
            // While that lever has a tap left, this runs its own handler at once, which passes the drop on in turn.
            LaneAt(other).lowerLever->TriggerSwitch();
            ReleaseLoad(other);
        }
    }
};

REGISTER_COMPONENT(Stage_F142_Button)
REGISTER_COMPONENT(Stage_F142)

}  // namespace
