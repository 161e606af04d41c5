#include "engine/assets/template.h"
#include "engine/visual/line_renderer.h"

namespace {

/// Keeps the line of a `LineRenderer` taut between two objects, wherever they go, so that what one of them does to
/// the other is seen to pass along it. It holds nothing back.
class Tether final : public Component {
    /// By default its own object.
    Ref<SceneObject> _from;
    /// With none, or while it is hidden, the wire is not drawn.
    Ref<SceneObject> _to;
    /// Where the line meets each, in that object's own space.
    Vec3 _fromOffset{};
    Vec3 _toOffset{};
    FIELDS(_fromOffset, _toOffset)
    OPTIONAL_FIELDS(_from, _to)

    void FirstActive() override { Follow(); }
    void LateFrame() override { Follow(); }

    void Follow() {
        const Ref<SceneObject> from = _from ? _from : Object();
        const Ref<LineRenderer> line = Get<LineRenderer>();
        if (!_to || !_to->IsShown() || !from->IsShown()) {
            line->SetStrands({});
            return;
        }
        line->SetPoints({from->PointToWorld(_fromOffset), _to->PointToWorld(_toOffset)});
    }
};

REGISTER_COMPONENT(Tether)

}  // namespace
