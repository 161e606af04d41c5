#pragma once

#include "core/singleton.h"

/// A rope whose children are `RopeNode`s. It records that it was hit, and can be burst.
class Rope2 final : public Singleton<Rope2> {
public:
    bool isBroken = false;

    void Tear(int /*index*/) { isBroken = true; }
    /// Does nothing to a rope that is already broken.
    void BreakThisRope();

    // The nodes need no building and hold no constraints, so these change nothing.
    void RunConfig() {}
    void RunTear() {}
    void BreakConstraint(int /*index*/) {}

private:
    CALLS(Tear, BreakThisRope, RunConfig, RunTear, BreakConstraint)
};
