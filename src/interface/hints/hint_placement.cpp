#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/rope/rope_line.h"
#include "interface/hints/hint_aim.h"

/// Puts its marker on the middle of what is to be tapped, and finds the switch there, so that a template need only
/// name the target.
class HintPlacement final : public Component {
    Vec3 _offset{};
    /// False for a marker that stands where the template put it.
    bool _centre = true;
    /// False for a marker that a tap on the target's switch does not hide.
    bool _hideOnTap = true;
    FIELDS(_offset, _centre, _hideOnTap)

    void Created() override {
        HintAim& aim = *Get<HintAim>();
        if (!aim._target || aim._hideAfterSwitch || !_hideOnTap) return;
        aim._hideAfterSwitch = aim._target->GetInParents<SwitchObject>();
        if (!aim._hideAfterSwitch) aim._hideAfterSwitch = aim._target->GetInChildren<SwitchObject>(Search::All);
    }

    // By now ropes have taken their shape.
    void FirstActive() override {
        HintAim& aim = *Get<HintAim>();
        if (!aim._target || !_centre) return;
        Object()->SetPosition(TapPoint(aim._target) + _offset);
        aim.SetTarget(aim._target, aim._hideAfterSwitch);
    }

    /// Kit pieces list their tap area after their other colliders.
    static Vec3 TapPoint(Ref<SceneObject> target) {
        if (const Ref<RopeLine> rope = target->Get<RopeLine>()) return rope->Middle();
        const Ref<SceneObject> switchBelow = target->GetInChildren<SwitchObject>(Search::All);
        for (const Ref<SceneObject> object : (switchBelow ? switchBelow : target)->Subtree()) {
            const std::vector<Ref<Collider>> colliders = object->GetAll<Collider>();
            if (!colliders.empty()) return colliders.back()->WorldBounds().Centre();
        }
        return target->Position();
    }
};

REGISTER_COMPONENT(HintPlacement)

namespace {

/// An entry of `hints` is a target's name, or a map of the marker piece's parameters.
Data ExpandHints(const Data& hints) {
    std::vector<Data> markers;
    for (const Data& hint : hints.IsList() ? hints.Items() : std::vector{hints}) {
        std::vector<Data::Entry> marker = hint.IsMap() ? hint.Entries() : std::vector<Data::Entry>{{"on", hint}};
        marker.emplace_back("use", Data::Scalar("hint_marker", hint));
        if (!hint.IsMap() || !hint.Has("name")) {
            marker.emplace_back("name", Data::Scalar(fmt::format("HintMarker{}", markers.size() + 1), hint));
        }
        if (hint.IsMap() && hint.Has("at")) marker.emplace_back("centre", Data::Scalar("false", hint));
        markers.push_back(Data::Map(std::move(marker), hint));
    }
    const Data indicator = Data::Map({{"name", Data::Scalar("Hints", hints)},
                                      {"HintIndicator", Data::Map({}, hints)},
                                      {"objects", Data::List(std::move(markers), hints)}},
                                     hints);
    return Data::Map({{"objects", Data::List({indicator}, hints)}}, hints);
}

REGISTER_SHORTHAND(hints, ExpandHints)

}  // namespace
