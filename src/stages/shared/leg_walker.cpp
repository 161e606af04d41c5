/*
 * StartLeg sets the mover off, and its MoveDone brings control back to the subclass.
 */
#include "stages/shared/leg_walker.h"

void LegWalker::Enabled() {
    ListenWhileEnabled(Mover()->MoveDone, &LegWalker::MovementComp_MoveDone);
}

void LegWalker::StartLeg(int leg) {
    _step = leg;
    // By now _step already counts the leg that is not there.
    if (leg >= static_cast<int>(_listPath.size())) return;
    StrikePose(Object(), _listAnim.at(leg));
    SendAlong(Object(), _listPath.at(leg), _listSpeed.at(leg));
}

float LegWalker::PauseAfterLeg() const {
    return static_cast<size_t>(_step) < _listDelay.size() ? _listDelay[_step] : 0;
}
