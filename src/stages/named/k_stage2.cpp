#include "stages/script.h"

namespace {

/// A fuel station. The big drum knocks two bins against the villain's car door; the small can starts a fire that sends
/// the tanker's driver running and the tanker away, and blows up the car 4.3 s later. Unless the door is blocked by
/// then, the villain gets out 1.5 s after the can and runs for it.
class KStage2 final : public Component {
    /// What `targetStatus` holds.
    enum Status { Seated = 0, GotOut = 1, DoorBlocked = 2 };

    static constexpr float kBlastRadius = 1.5f;
    /// The second blast goes off this far along from the car.
    static constexpr Vec3 kSecondBlast{-2, 0, 0};

    Ref<SwitchObject> ThungXangLon;
    Ref<TweenComponent> CuaXe;
    Ref<TweenComponent> ThungRac1;
    Ref<TweenComponent> ThungRac2;
    Ref<ObjectMovement> XeChoXang;
    Ref<ObjectMovement> TaiXeXeXang;
    Ref<SwitchObject> CanXangNho;
    Ref<SwitchObject> CanXangNho2;
    Ref<SwitchObject> CanXangNho3;
    Ref<SceneObject> ParticleFire;
    Ref<SceneObject> ParticleFireAfterExplore;
    Ref<ObjectMovement> target;
    Ref<SceneObject> XeTarget;
    Ref<SceneObject> XeDayXang;
    Ref<TweenComponent> XeTargetTryOut;
    FIELDS(ThungXangLon, CuaXe, ThungRac1, ThungRac2, XeChoXang, TaiXeXeXang, CanXangNho, CanXangNho2, CanXangNho3,
           ParticleFire, ParticleFireAfterExplore, target, XeTarget, XeDayXang, XeTargetTryOut)

    int targetStatus = Seated;

    void FirstActive() override {
        Listen(ThungXangLon->SwitchEvent, &KStage2::ThungXangLonNo);
        Listen(CanXangNho->SwitchEvent, &KStage2::ThungXangNhoNo);
        Camera::Main()->SetFarPlane(150);
    }

    /// Blasts go under the stage at a local position read off another object, so the stage keeps its parents at the
    /// origin.
    Ref<SceneObject> Blast(Vec3 at, bool deadly = false) {
        const Ref<SceneObject> blast = deadly ? SpawnDeadlyBlast(at, Object()) : SpawnBlast(at, Object());
        blast->SetLocalPosition(at);
        return blast;
    }

    /// Bursts a cracked object, or breaks it outright, saying which it had to do.
    static void CrackBurst(Ref<SceneObject> object, bool tellsName) {
        Fracture::Burst(object, [object, tellsName](float seconds) {
            if (seconds != 0) return;
            // A line that this stage has always logged; it stays.
            if (tellsName) Log::Info("{}", object->Name());
            Fracture::Explode(object);
        });
    }

    void ThungXangLonNo(bool, Ref<SceneObject> drum) {
        Blast(drum->LocalPosition());
        Start(ThungRacNga());
    }

    Routine ThungRacNga() {
        co_await Seconds(0.1f);
        targetStatus = DoorBlocked;
        // The drum may still be shot after the blast has taken the bins with it.
        if (!ThungRac1 || !ThungRac2) co_return;
        ThungRac2->PlayForward();
        ThungRac1->PlayForward();
        co_await Seconds(ThungRac1->Duration());
    }

    void ThungXangNhoNo(bool, Ref<SceneObject> can) {
        Blast(can->LocalPosition());
        CrackBurst(CanXangNho2->Object(), true);
        CrackBurst(CanXangNho3->Object(), true);
        Start(TaiXeBoChay());
        Start(TargetMoCuaChay());
    }

    Routine TaiXeBoChay() {
        ParticleFire->SetActive(true);
        co_await Seconds(0.2f);
        const Ref<Animator> driver = TaiXeXeXang->Get<Animator>();
        if (driver) driver->SetInteger("Animation_int", 1);
        TaiXeXeXang->MovePathManual();
        if (driver) {
            driver->SetFloat("Speed_f", 1);
            driver->SetBool("Static_b", false);
            driver->SetTrigger("IsRunning");
        }
        co_await Seconds(2.1f);
        TaiXeXeXang->Object()->SetActive(false);
        XeChoXang->MovePathManual();
        co_await Seconds(2);

        CrackBurst(XeTarget, true);
        CrackBurst(XeDayXang, false);
        CrackBurst(ThungRac1->Object(), false);
        CrackBurst(ThungRac2->Object(), false);
        const Vec3 car = XeTarget->LocalPosition();
        for (const Vec3 at : {car, car + kSecondBlast}) SetBlastRadius(Blast(at, true), kBlastRadius);
        ParticleFireAfterExplore->SetActive(true);
        PlayBlastSound();
    }

    Routine TargetMoCuaChay() {
        co_await Seconds(1.5f);
        if (targetStatus == DoorBlocked) {
            // He shoulders the blocked door, and stays in the car.
            XeTargetTryOut->SetEnabled(true);
            co_return;
        }
        CuaXe->PlayForward();
        co_await Seconds(CuaXe->Duration());
        targetStatus = GotOut;
        target->Get<Enermy>()->RunAnimation();
        target->MovePathManual();
        co_await Seconds(5);
        Lose();
    }
};

REGISTER_COMPONENT(KStage2)

}  // namespace
