#pragma once

#include "engine/scene/component.h"

/// Lets ropes pull the body on its object. A rope gives its loads one if they have none.
/// Destroying or disabling it frees the body from every rope.
class RopeLink final : public Component {
public:
    bool IgnoresRopes() const { return _ignoresRopes; }
    /// "Ropes do not pull me": frees the body and leaves the rope whole.
    void SetIgnoresRopes(bool ignores) { _ignoresRopes = ignores; }

private:
    bool _ignoresRopes = false;
    FIELDS(_ignoresRopes)
    CALLS(SetIgnoresRopes)
};

/// Makes loose rope lie on its object's colliders, as it does on scenery, and not fall through them.
/// A rope gives its loads one if they have none.
class RopeCollider final : public Component {
public:
    /// Stored and ignored.
    int Phase() const { return _phase; }
    void SetPhase(int phase) { _phase = phase; }

private:
    int _phase = 1;
    FIELDS(_phase)
};
