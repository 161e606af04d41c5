#include "engine/visual/camera.h"
#include "stages/script.h"

namespace {

/// A street seen from above, running away from the camera. A thief strolls down the pavement towards it while two
/// cars keep their own timetable. Shooting the gem in the shop's stand flings it into the road, and he runs out to
/// fetch it; shooting the charge drops the lamp over the pavement and holds back the cars' later legs. He wins if he
/// reaches the end of either walk.
class Stage_F106 final : public Component {
    /// Comes up the street at 2.5 s and turns off.
    Ref<SceneObject> Car1;
    /// Drives down the street from the start.
    Ref<SceneObject> Car2;
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> Lamp;
    Ref<Enermy> Enemy;
    /// The gem in its stand.
    Ref<SwitchObject> Gem;
    /// The loose gem that flies and is fetched; hidden until then.
    Ref<RigidBody> RealGem;
    Vec3 Force{};
    Ref<SceneObject> Block1;
    Ref<SceneObject> Block2;
    bool _drop = false;
    float _x = 0;
    FIELDS(Car1, Car2, Tnt, Lamp, Enemy, Gem, RealGem, Force, Block1, Block2, _drop, _x)

    bool _dead = false;

    static constexpr Vec3 kGemLanding{2.5f, -6.5f, 0};
    static constexpr float kGemThrow = 10;

    Ref<SceneObject> Thief() const { return Enemy->Object(); }
    bool ThiefAlive() const { return !_dead; }

    void Created() override {
        const Ref<Camera> camera = Camera::Main();
        camera->SetFarPlane(200);
        const Vec3 angles = camera->Object()->Angles();
        camera->Object()->SetAngles({20, angles.y, angles.z});
        _x = Thief()->LocalPosition().x;
    }

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F106::StartGame);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_F106::FallDown);
        ListenWhileEnabled(Gem->SwitchEvent, &Stage_F106::DropGame);
        ListenWhileEnabled(Enemy->OnDead, &Stage_F106::OnDead);
    }

    void StartGame() {
        Tween().DelayedCall(2, [this] { Block1->SetActive(true); });
        Tween().DelayedCall(5, [this] { Block2->SetActive(true); });

        Tween().LocalMoveZ(Car2, -130, 6.5f).Relative().Linear().OnComplete([this] {
            if (!_drop) Tween().LocalMoveZ(Car2, -50, 2.5f).Relative().Linear();
        });
        Tween().DelayedCall(2.5f, [this] {
            Tween().LocalMoveZ(Car1, 35, 1.75f).Relative().Linear().OnComplete([this] {
                if (_drop) return;
                Tween().LocalMoveZ(Car1, 15, 0.75f).Relative().Linear().OnComplete([this] {
                    Car1->SetAngles({0, 90, 0});
                    Tween().LocalMoveX(Car1, -50, 2.5f).Relative().Linear();
                });
            });
        });

        Enemy->WalkSAnimation();
        Tween().LocalMoveZ(Thief(), -25, 12.5f).Relative().Linear().OnComplete([this] {
            Invoke(this, 0, [] { Lose(); });
        });
    }

    void FallDown(bool, Ref<SceneObject> tnt) {
        _drop = true;
        tnt->SetActive(false);
        Lamp->SetKinematic(false);
    }

    void DropGame() {
        const Ref<SceneObject> holder = Gem->Object();
        const Ref<SceneObject> gem = RealGem->Object();
        holder->SetActive(false);
        gem->SetParent(nullptr);
        gem->SetPosition(holder->Position());
        gem->SetActive(true);
        Tween().Jump(gem, {kGemLanding.x, kGemLanding.y, gem->Position().z - kGemThrow}, 3, 1, 0.5f);

        Enemy->IdleAnimation();
        Tween().Kill(TransformOf(Thief()));
        Tween().DelayedCall(1, [this] { RunForGem(); });
    }

    /// He runs out to the gem at 8 units a second, takes it, walks back to the pavement and off down the street.
    void RunForGem() {
        // A thief who died while the gem was in the air stays where he fell.
        if (!ThiefAlive()) return;
        const Ref<SceneObject> thief = Thief();
        const Vec3 gem = RealGem->Object()->Position();
        Enemy->RunAnimation();
        LookAlong(gem - thief->Position());
        Tween()
            .Move(thief, {gem.x, thief->Position().y, gem.z}, glm::length(gem - thief->Position()) * 0.125f)
            .Linear()
            .OnComplete([this] { TakeGem(); });
    }

    void TakeGem() {
        if (!ThiefAlive()) return;
        const Ref<SceneObject> thief = Thief();
        const Ref<SceneObject> gem = RealGem->Object();
        Enemy->IdleAnimation();
        gem->SetActive(false);
        Gem->Object()->SetActive(true);
        gem->SetParent(Gem->Object());
        Enemy->WalkSAnimation();
        LookAlong(Vec3{_x, thief->Position().y, thief->Position().z} - thief->Position());
        Tween().LocalMoveX(thief, _x, std::abs(_x - thief->LocalPosition().x) * 0.5f).Linear().OnComplete([this] {
            WalkAway();
        });
    }

    void WalkAway() {
        if (!ThiefAlive()) return;
        Thief()->SetAngles({0, 180, 0});
        // This stage has always logged these lines; they stay.
        Log::Debug("A");
        Tween().LocalMoveZ(Thief(), -15, 7.5f).Relative().Linear().OnComplete([this] {
            Log::Debug("B");
            Invoke(this, 0, [] { Lose(); });
        });
        Log::Debug("C");
    }

    void LookAlong(Vec3 direction) {
        if (direction.x != 0 || direction.z != 0)
            Thief()->SetAngles({0, glm::degrees(std::atan2(direction.x, direction.z)), 0});
    }

    void OnDead() {
        // His body must not go on with a walk or a gem run that was under way: its end would lose the stage.
        _dead = true;
        Tween().Kill(TransformOf(Thief()));
        Gem->Object()->SetActive(false);
        RealGem->Object()->SetPosition(Gem->Object()->Position());
        RealGem->Object()->SetActive(true);
        Tween().DelayedCall(0.25f, [this] { Tween().Kill(TransformOf(Car2)); });
    }
};

REGISTER_COMPONENT(Stage_F106)

/// A car that its own tween drives: it stops a second for whatever it runs into from the left, then drives on
/// through it.
class Stage_F106_Car final : public Component {
    void CollisionEnter(const Collision& collision) override {
        const Ref<SceneObject> other = collision.object;
        if (!other || other->Position().x >= Object()->Position().x) return;
        const Ref<TweenComponent> drive = TweenOn(Object());
        if (!drive || !drive->IsEnabled()) return;
        drive->SetEnabled(false);
        Tween().DelayedCall(1, [this, drive] {
            if (const Ref<Collider> body = Get<Collider>()) body->SetEnabled(false);
            drive->SetEnabled(true);
        });
    }
};

REGISTER_COMPONENT(Stage_F106_Car)

}  // namespace
