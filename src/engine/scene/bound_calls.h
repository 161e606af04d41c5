#pragma once

#include "engine/scene/fields.h"

/// A field that holds calls written in a template, one or a list: `{on: Dog, call: ShowText}`,
/// `{on: Lift, call: PositionTween.SetEnabled, with: false}`, or, short for `SetActive`, `{show: Fire}`, `{hide:
/// Fire}`. `on` defaults to the object itself. Besides the methods named in CALLS, every object has `SetActive`,
/// `SetLayer` and `Destroy`, and every component `SetEnabled`.
class BoundCalls {
public:
    /// Makes the calls in order, skipping those whose object is gone.
    void Invoke() const;
    bool Empty() const { return _calls.empty(); }
    /// Whether one of the calls is to a method of that name.
    bool Calls(std::string_view method) const;
    void Clear() { _calls.clear(); }

    friend void ReadField(const Data& data, BoundCalls& calls, const Names& names);
    friend void RemapField(BoundCalls& calls, const Remap& remap);

private:
    struct Call {
        Ref<Referent> receiver;
        std::string method;
        Data argument;
        /// The object that the argument names, if it names one.
        Ref<SceneObject> argumentObject;
    };

    static Call ReadCall(const Data& data, const Names& names);

    std::vector<Call> _calls;
};
