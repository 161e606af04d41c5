#include "stages/script.h"

namespace {

/// Sets everything off along its path at the first tap.
class Stage72Singleton final : public Component {
    List<Ref<PathTween>> _pathMovement;
    FIELDS(_pathMovement)

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &Stage72Singleton::Activate); }
    void FirstActive() override { Fracture::Settings().lifetime = 5; }

    void Activate() {
        for (const Ref<PathTween> path : _pathMovement) path->Play();
    }
};

REGISTER_COMPONENT(Stage72Singleton)

}  // namespace
