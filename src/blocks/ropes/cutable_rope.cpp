/*
 * When the switch fires, looks up the rope element nearest to the shot and tears there, or does
 * nothing if none is within reach.
 */
#include "blocks/ropes/cutable_rope.h"

#include "blocks/actions.h"

REGISTER_COMPONENT(CutableRope)

void CutableRope::Enabled() {
    if (targetSwitcher) ListenWhileEnabled(targetSwitcher->SwitchEvent, &CutableRope::OnFire);
}

void CutableRope::OnFire() {
    Log::Debug("OnFire");
    const Ref<RopeLine> rope = Get<RopeLine>();
    if (!rope) return;
    const std::optional<int> element = ElementToCut(rope, ShotPoint(), _minDistance);
    if (!element) return;
    OnCutRope();
    rope->Tear(*element);
}

std::optional<int> ElementToCut(Ref<RopeLine> rope, Vec3 point, float reach) {
    const std::optional<int> nearest = rope->NearestElement(point, reach);
    if (!nearest) return std::nullopt;
    const int count = rope->ElementCount();
    // With 10 elements the cut stays within 1 to 8, so a nearest of 9 becomes 8. Below 3 the
    // clamp's limits would cross, so element 0 is cut.
    return count < 3 ? 0 : std::clamp(*nearest, 1, count - 2);
}
