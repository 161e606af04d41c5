#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// The colours that the bucket's water can take.
constexpr Color kBlue{0, 0.1882353f, 1, 0.5f};
constexpr Color kRed{1, 0.0509804f, 0, 0.5f};
constexpr Color kClear{0.8745098f, 0.8784314f, 0.972549f, 0.5f};
constexpr Color kPoison{0.3568627f, 0.0392157f, 0.6235294f, 0.5f};

/// A bucket rides a carriage under three valves: red, blue and clear water. Red and blue together make poison, which
/// clear water washes out. A shot at the floor tips the bucket off the carriage: a poisoned bucket that lands on the
/// villain kills him, and one that lands on the lady kills her.
class Stage_F140 final : public Singleton<Stage_F140> {
public:
    bool HasWater = false;
    bool Posion = false;
    Color CurrentColor{};

    /// Once the floor has tipped the bucket off, nothing moves the carriage again.
    bool IsBucketDropped() const { return _isBucketDropped; }

    void KillE1() {
        Land(Wt1, Fx1, [this] { E1->GameClear(false); });
    }
    void KillE2() {
        Land(Wt2, Fx2, [this] { E2->GameOver(false); });
    }

    void SplashOut(Vec3 position) {
        if (HasWater) {
            PutAt(Wt1, position.x);
            Wt1->SetTint(CurrentColor);
            Wt1->Object()->SetActive(true);
        }
        if (Posion) {
            PutAt(Fx1, position.x);
            Fx1->SetActive(true);
        }
    }

    void PauseCarriage() {
        Top->SetEnabled(false);
        Bot->SetEnabled(false);
    }
    void RunCarriage() {
        Top->SetEnabled(true);
        Bot->SetEnabled(true);
    }
    Ref<SceneObject> Carriage() const { return Top->Object(); }

private:
    static constexpr float kPoisonSeconds = 2;

    Ref<SwitchObject> V1, V2, V3;
    Ref<SceneObject> W1, W2, W3;
    Ref<SwitchObject> Floor;
    Ref<RigidBody> Bucket;
    /// The villain, and the lady to protect.
    Ref<Enermy> E1, E2;
    Ref<SceneObject> Fx1, Fx2;
    Ref<MeshRenderer> Wt1, Wt2;
    Ref<PositionTween> Top, Bot;
    FIELDS(V1, V2, V3, W1, W2, W3, Floor, Bucket, E1, E2, Fx1, Fx2, Wt1, Wt2, Top, Bot)

    bool _isBucketDropped = false;

    void Enabled() override {
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F140::BreakFloor);
        ListenWhileEnabled(V1->SwitchEvent, &Stage_F140::Valve1);
        ListenWhileEnabled(V2->SwitchEvent, &Stage_F140::Valve2);
        ListenWhileEnabled(V3->SwitchEvent, &Stage_F140::Valve3);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F140::StartGame);
    }

    void StartGame() {
        Top->PlayForward();
        Bot->PlayForward();
    }

    void Valve1() { W1->SetActive(true); }
    void Valve2() { W2->SetActive(true); }
    void Valve3() { W3->SetActive(true); }

    void BreakFloor() {
        _isBucketDropped = true;
        PauseCarriage();
        for (const Ref<SceneObject> object : {Floor->Object(), Bucket->Object()}) {
            Tween().Kill(TransformOf(object));
            Tween().Kill(object);
        }
        if (Bucket->Object()->ChildCount() > 1) Bucket->Object()->Child(1)->SetActive(true);
        Tween().Rotate(Bucket, {0, 0, 180}, 0.1f).OnComplete([this] { Bucket->SetKinematic(false); });
    }

    template <class Kill>
    void Land(Ref<MeshRenderer> splash, Ref<SceneObject> fumes, Kill kill) {
        if (HasWater) {
            splash->SetTint(CurrentColor);
            splash->Object()->SetActive(true);
        }
        if (Posion) {
            fumes->SetActive(true);
            Tween().DelayedCall(kPoisonSeconds, kill);
        }
    }

    static void PutAt(Ref<SceneObject> object, float x) {
        const Vec3 at = object->Position();
        object->SetPosition({x, at.y, at.z});
    }
};

/// The bucket: it takes the colour of each stream that reaches it, stops the carriage for a while when a stream
/// catches it at one of the three stops, and tells the stage what it lands on.
class Stage_F140_Bucket final : public Component {
    static constexpr float kPauseSeconds = 2;

    bool A = false;  // blue
    bool B = false;  // red
    bool C = false;  // poison
    bool D = false;  // landed
    bool E = false;  // clear
    bool _contact = false;

    void ParticleHit(Ref<SceneObject> stream) override {
        const Ref<Stage_F140> stage = Stage_F140::Instance();
        if (!stage) return;
        const float x = stage->Carriage()->Position().x;
        const bool atStop = Approximately(x, -4) || Approximately(x, 0) || Approximately(x, 4);
        if (atStop && !_contact) {
            _contact = true;
            stage->PauseCarriage();
            After(kPauseSeconds, [this] { Resume(); });
        }

        const std::string& name = stream->Name();
        if (name == "Particle System (2)" && !A) {
            A = true;
            Fill(kBlue);
        } else if (name == "Particle System" && !B) {
            B = true;
            Fill(kRed);
        } else if (name == "Particle System (1)" && !E) {
            E = true;
            A = B = false;
            Fill(kClear);
        }

        if (A && B && !C) {
            C = true;
            stage->CurrentColor = kPoison;
            if (Object()->ChildCount() > 0) Object()->Child(0)->SetActive(true);
            stage->Posion = true;
        }
    }

    void Fill(Color color) {
        const Ref<Stage_F140> stage = Stage_F140::Instance();
        stage->HasWater = true;
        stage->CurrentColor = color;
    }

    void Resume() {
        const Ref<Stage_F140> stage = Stage_F140::Instance();
        // A pause that ends after the floor tap would set the carriage off again with the bucket falling from it.
        if (stage && !stage->IsBucketDropped()) stage->RunCarriage();
        _contact = false;
    }

    void CollisionEnter(const Collision& hit) override {
        if (Object()->ChildCount() > 0) Object()->Child(0)->SetActive(false);
        // A line that this stage has always logged; it stays.
        Log::Info("the bucket hit {}", hit.object->Name());
        const Ref<Stage_F140> stage = Stage_F140::Instance();
        if (D || !stage) return;
        if (hit.object->Tag() == "Target") {
            D = true;
            stage->KillE1();
        } else if (hit.object->Tag() == "Player") {
            D = true;
            stage->KillE2();
        } else if (hit.object->NameContains("Ground")) {
            D = true;
            stage->SplashOut(Object()->Position());
        }
    }
};

REGISTER_COMPONENT(Stage_F140)
REGISTER_COMPONENT(Stage_F140_Bucket)

}  // namespace
