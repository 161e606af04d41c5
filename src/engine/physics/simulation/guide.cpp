#include "engine/physics/simulation/guide.h"

namespace {

/// Anything faster is a tween of no duration or the like, and must not kick what it meets.
constexpr float kFastestPush = 60;

}  // namespace

void Guide::JumpTo(const btTransform& pose) {
    _at = _goal = pose;
    _arrived = true;
}

void Guide::HeadFor(const btTransform& pose, uint64_t frame) {
    _goal = pose;
    _frameOfGoal = frame;
    _arrived = false;
}

Travel Guide::Advance(const Pace& pace) {
    if (_arrived) return {_at};
    const float share = _frameOfGoal == pace.frame ? pace.share : 1.0f;
    Travel travel = Travel::Between(_at, _goal);
    travel.shift *= share;
    travel.turn *= share;
    if (travel.shift.length() > kFastestPush * pace.seconds) {
        JumpTo(_goal);
        return {_at};
    }
    _arrived = share >= 1;
    _at = _arrived ? _goal : travel.At(1);
    return travel;
}
