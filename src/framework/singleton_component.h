#pragma once

#include "engine/scene/scenes.h"

/// A component with an initialisation that runs once, whenever it is first needed.
class ComponentWithInit : public Component {
public:
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

protected:
    virtual void Init() {}

private:
    bool _isInitialized = false;
};

/// The base of managers, which are looked up in the loaded scenes and initialised before they are handed out.
template <class T>
class SingletonComponent : public ComponentWithInit {
public:
    /// Absent when no active `T` is loaded. It never makes one.
    static Ref<T> Instance() {
        if (!_instance) {
            _instance = Scenes::Find<T>();
            if (_instance) _instance->InitIfNeeded();
        }
        return _instance;
    }

    void Created() override {
        if (Instance().Id() != Id()) Log::Error("{} is duplicated", TypeName(typeid(T)));
    }

private:
    static inline Ref<T> _instance;
};
