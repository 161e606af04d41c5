#pragma once

#include <deque>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

/// The base of components that want to know when their object leaves the pool and when it comes back.
class RecyclingObject : public Component {
public:
    virtual void Init() {}
    virtual void Release() {}
};

/// Hands out objects by name, and reuses those that were given back.
class RecyclingObjectPool final : public Component {
public:
    /// An active object. An empty or unknown name logs an error and gives none.
    Ref<SceneObject> Get(const std::string& objectName);
    void Release(Ref<SceneObject> target);

private:
    /// The template for each name.
    std::map<std::string, Template> _originalDict;
    FIELDS(_originalDict)

    /// The idle objects of each name, oldest first.
    std::map<std::string, std::deque<Ref<SceneObject>>> _pool;
};
