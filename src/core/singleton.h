#pragma once

#include "engine/scene/component.h"

/// The base of components of which a stage has at most one, and which other objects must reach.
/// A derived class with a `Created` of its own calls this one's, or is never the instance.
template <class T>
class Singleton : public Component {
public:
    /// Absent when the loaded stage has no `T`.
    static Ref<T> Instance() { return _instance; }

    void Created() override {
        if (_instance) {
            Log::Error("Got a second instance of the class {}", ClassName());
        } else {
            _instance = Ref<T>(Id());
        }
        OnAwake();
    }

protected:
    /// The end of `Created`, for the first instance and later ones alike.
    virtual void OnAwake() {}

private:
    static inline Ref<T> _instance;
};
