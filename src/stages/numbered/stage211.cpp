#include "stages/script.h"

namespace {

/// A shackle on each of several chains. Shooting one lets every other chain run out; only the second of the list is
/// the right one to keep.
class Stage211 final : public Component {
    static constexpr int kRightChain = 1;
    static constexpr float kDrop = 1.75f;
    static constexpr float kDropSeconds = 0.125f;
    static constexpr float kOutcomeDelay = 2;

    List<Ref<SwitchObject>> swichers;
    List<Ref<SceneObject>> chainContainers;
    FIELDS(swichers, chainContainers)

    void Enabled() override { ListenToSwitches(this, swichers, &Stage211::OnSwitcherTurned); }

    void OnSwitcherTurned(bool, Ref<SceneObject> obj) {
        for (size_t i = 0; i < swichers.size(); ++i) {
            if (swichers[i]->Object() == obj) continue;
            const Ref<SceneObject> chain = chainContainers[i];
            Tween().Sequence().Keyed(this).Append(
                Tween().LocalMoveY(chain, chain->LocalPosition().y - kDrop, kDropSeconds).Linear());
        }
        const bool right = IndexOf(swichers, obj) == kRightChain;
        Invoke(this, kOutcomeDelay, [right] { right ? Win() : Lose(); });
    }
};

REGISTER_COMPONENT(Stage211)

}  // namespace
