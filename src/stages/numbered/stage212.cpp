/*
 * Two components share the work: the stage raises and releases the charge, and the charge handles
 * its own landings. A tap starts the rise, and either popping the balloon or cutting the rope
 * frees the charge from ropes and hides the attachment. Physics then carries the charge until it
 * touches a spring, where tweens take over. Deaths are counted by the stage, apart from all this.
 */
#include "engine/rope/rope_attachment.h"
#include "engine/rope/rope_link.h"
#include "stages/script.h"
#include "stages/shared/spring.h"

REGISTER_COMPONENT(Spring212)

namespace {

/// A charge that bounces once on each spring it lands on, and then rests there, held in place.
class TNTStage212 final : public Component {
    static constexpr float kRearmSeconds = 0.5f;
    static constexpr float kRestingLocalY = -0.11f;
    static constexpr float kJumpPower = 5;
    static constexpr float kBounceSeconds = 1;

    float timeCount = 0;
    // Starts false, so a spring touched within the first 0.5 seconds causes no bounce. The same
    // wait follows each bounce.
    bool isShouldTriggered = false;

    void Frame() override {
        if (isShouldTriggered) return;
        timeCount += Time::Delta();
        if (timeCount > kRearmSeconds) isShouldTriggered = true;
    }

    void CollisionEnter(const Collision& hit) override {
        if (hit.object->Name() != "SpringTop") return;
        const Ref<RopeLink> link = Get<RopeLink>();
        // Comes before the rearm test, so even a contact that causes no bounce frees the charge
        // from ropes.
        if (link) link->SetIgnoresRopes(true);
        if (!isShouldTriggered) return;

        isShouldTriggered = false;
        // Has to be cleared together with the flag; a leftover count above 0.5 would rearm the
        // charge on the next frame.
        timeCount = 0;
        if (const auto spring = hit.object->Get<Spring212>()) spring->Spring();
        Tween().Kill(this);
        Vec3 resting = Object()->LocalPosition();
        resting.y = kRestingLocalY;
        Object()->SetLocalPosition(resting);
        // Made kinematic before the jump, so that gravity and contacts do not work against the
        // tweens. Nothing in this class turns it back.
        Get<RigidBody>()->SetKinematic(true);
        if (link) link->SetEnabled(false);
        // The target is its own position, read after y became -0.11, so it goes up once and
        // returns to the same spot within a second.
        Tween().LocalJump(Object(), Object()->LocalPosition(), kJumpPower, 1, kBounceSeconds).Linear().Keyed(this);
        const float turn = static_cast<float>(Random::Range(-180, 180));
        Tween().Rotate(Object(), {0, 0, turn}, kBounceSeconds, Turn::AboutWorldAxes).Linear().Keyed(this);
    }
};

/// A balloon rises from the first tap with a charge on a rope. Popping it or cutting the rope drops the charge onto
/// the springs; two deaths win.
class Stage212 final : public Component {
    static constexpr int kTargets = 2;
    static constexpr float kOutcomeDelay = 2;

    Ref<SwitchObject> switcher;
    Ref<TweenComponent> Ballon;
    Ref<Animator> BA;
    Ref<RopeAttachment> attachment;
    Ref<TNTStage212> tnt;
    List<Ref<Enermy>> enermies;
    Ref<SwitchObject> ropeSwitch;
    int deadCount = 0;
    FIELDS(switcher, Ballon, BA, attachment, tnt, enermies, ropeSwitch)

    void Enabled() override {
        ListenWhileEnabled(switcher->SwitchEvent, &Stage212::OnBalloonBoom);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage212::StartStage);
        ListenWhileEnabled(ropeSwitch->SwitchEvent, &Stage212::OnRopeCut);
        for (const Ref<Enermy> target : enermies) ListenWhileEnabled(target->OnDead, &Stage212::OnDead);
    }

    void StartStage() { Ballon->PlayForward(); }

    void OnBalloonBoom(bool, Ref<SceneObject> obj) {
        obj->SetActive(false);
        // Halts the rise, which OnRopeCut leaves running.
        Ballon->SetEnabled(false);
        BA->SetEnabled(true);
        attachment->SetEnabled(false);
        IgnoreRopes(tnt);
        attachment->Object()->SetActive(false);
    }

    void OnRopeCut() {
        IgnoreRopes(tnt);
        HintIndicator::HideAimByIndex(0);
        attachment->Object()->SetActive(false);
    }

    void OnDead() {
        // Tests for equality, so a third death would not schedule a second win.
        if (++deadCount == kTargets) Invoke(this, kOutcomeDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(TNTStage212)
REGISTER_COMPONENT(Stage212)

}  // namespace
