#include "stages/script.h"

namespace {

/// Three policemen hold a villain at gunpoint under a charge. Shooting a policeman's gun sends him running clear, and
/// half a second later he is safe. Shooting the villain's own gun scatters everyone, and the villain walks off. The
/// charge drops a killer on the villain and on every policeman who is not yet safe: all three safe wins.
class Stage195 final : public Component {
    static constexpr int kPolice = 3;
    static constexpr float kSafeAfter = 0.5f;
    static constexpr float kOutcomeDelay = 2;
    /// Where each policeman runs when his gun is shot, and where he goes when the villain's is: first A, then B.
    static constexpr std::array<Vec3, kPolice> kRunTo{{{7.4f, 0, -4.51f}, {6.4f, 0, -3.31f}, {7.4f, 0, -2.1f}}};
    static constexpr std::array<Vec3, kPolice> kScatterTo{
        {{-3.65f, 0, -1.39f}, {-4.06f, 0, -0.29f}, {-5.66f, 0, 1.5f}}};
    static constexpr std::array<Vec3, kPolice> kLeaveTo{{{7.4f, 0, -2.05f}, {7.4f, 0, 0}, {7.4f, 0, 1.5f}}};
    static constexpr float kVillainExitX = 8.4f;

    List<Ref<Enermy>, 3> polices;
    Ref<Enermy> enermy;
    /// The villain's killer first, then one for each policeman.
    List<Ref<HurtObject>> fakeHurtObjects;
    Ref<SwitchObject> tnts;
    /// The villain's gun first, then one for each policeman.
    List<Ref<SwitchObject>, 4> guns;
    FIELDS(polices, enermy, fakeHurtObjects, tnts, guns)

    std::array<bool, kPolice> _isOut{};
    std::array<bool, kPolice> _isSafe{};

    void Enabled() override {
        ListenWhileEnabled(tnts->SwitchEvent, &Stage195::OnTNTExplose);
        ListenWhileEnabled(guns[0]->SwitchEvent, &Stage195::OnGunBroke1);
        for (int n = 0; n < kPolice; ++n) {
            ListenWhileEnabled(guns[n + 1]->SwitchEvent, [this, n](bool, Ref<SceneObject> gun) { PoliceGun(n, gun); });
        }
    }

    void DropGun(Ref<SceneObject> gun) {
        gun->SetParent(Object());
        Tween().LocalJump(gun, gun->LocalPosition() + Vec3{0, -5, 0}, 3, 1, 0.75f).Keyed(this);
    }

    /// Sets him running, and gives the sequence of his moves, which has him as its key.
    TweenSequence Rouse(Ref<Enermy> person) {
        AnimatorOf(person)->SetEnabled(true);
        person->RunAnimation();
        return Tween().Sequence().Keyed(person->Object());
    }

    void PoliceGun(int n, Ref<SceneObject> gun) {
        _isOut[n] = true;
        DropGun(gun);
        const Ref<SceneObject> body = polices[n]->Object();
        Rouse(polices[n])
            .Call([body] {
                body->SetLocalAngles({0, 90, 0});
            })
            .Append(Tween().LocalMove(body, kRunTo[n], 1).Linear())
            .Call([this, n, body] {
                _isSafe[n] = true;
                body->SetActive(false);
            });
        Tween().DelayedCall(kSafeAfter, [this, n] { _isSafe[n] = true; }).Keyed(body);
    }

    void OnGunBroke1() {
        for (std::size_t i = 0; i < guns.size(); ++i) {
            if (!guns[i]) continue;
            if (i == 0) {
                DropGun(guns[i]->Object());
            } else {
                guns[i]->Object()->SetActive(false);
            }
        }
        for (int n = 0; n < kPolice; ++n) {
            if (_isOut[n]) continue;
            const Ref<Enermy> police = polices[n];
            const Ref<SceneObject> body = police->Object();
            Rouse(police)
                .Append(Tween().LocalMove(body, kScatterTo[n], 0.75f).Linear())
                .Call([police, body] {
                    body->SetLocalAngles({0, 90, 0});
                    police->WalkSAnimation();
                })
                .Append(Tween().LocalMove(body, kLeaveTo[n], 2.5f).Linear())
                .Call([body] { body->SetActive(false); });
        }
        if (std::ranges::all_of(_isOut, std::identity{})) return;
        const Ref<SceneObject> villain = enermy->Object();
        Tween()
            .Sequence()
            .Keyed(villain)
            .Interval(0.75f)
            .Call([this] {
                AnimatorOf(enermy)->SetEnabled(true);
                enermy->WalkSAnimation();
            })
            .Append(Tween().LocalMoveX(villain, kVillainExitX, 2.5f).Linear())
            .Call([villain] {
                villain->SetActive(false);
                Lose();
            });
    }

    void OnTNTExplose(bool, Ref<SceneObject> charge) {
        SpawnBlast(charge->Position() + Vec3{0, 0, -0.25f}, charge->Parent());
        for (const Ref<SwitchObject> gun : guns) {
            if (gun) gun->Object()->SetActive(false);
        }
        for (std::size_t i = 0; i < fakeHurtObjects.size() && i <= kPolice; ++i) {
            const Ref<Enermy> person = i == 0 ? enermy : polices[i - 1];
            if (i > 0 && _isSafe[i - 1]) continue;
            Drop(fakeHurtObjects[i]);
            AnimatorOf(person)->SetEnabled(true);
            Tween().Kill(person->Object());
        }
        const bool allSafe = std::ranges::all_of(_isSafe, std::identity{});
        Tween()
            .DelayedCall(kOutcomeDelay,
                         [allSafe] {
                             if (allSafe) {
                                 Win();
                             } else {
                                 Lose();
                             }
                         })
            .Keyed(this);
    }
};

REGISTER_COMPONENT(Stage195)

}  // namespace
