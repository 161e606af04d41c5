/*
 * Recycles objects through one queue per name. Release files an object under its current name, so
 * a renamed object would land in another queue than the one Get took it from.
 */
#include "framework/utility/recycling_object_pool.h"

REGISTER_COMPONENT(RecyclingObject)
REGISTER_COMPONENT(RecyclingObjectPool)

Ref<SceneObject> RecyclingObjectPool::Get(const std::string& objectName) {
    if (objectName.empty() || !_originalDict.contains(objectName)) {
        Log::Error("{}", objectName.empty() ? "名前がありません！" : objectName + "はありません！");
        return {};
    }

    Ref<SceneObject> object;
    // Empty references are popped and passed over; the loop ends at the first live object, which
    // is popped as well.
    for (auto& idle = _pool[objectName]; !object && !idle.empty(); idle.pop_front()) object = idle.front();
    if (!object) {
        object = _originalDict.at(objectName).Place(Object());
        object->SetName(objectName);
    }
    Show(object);
    if (const Ref<RecyclingObject> recycling = object->Get<RecyclingObject>()) recycling->Init();
    return object;
}

void RecyclingObjectPool::Release(Ref<SceneObject> target) {
    // The component hears of its release before the object is hidden, and of its Init after it is
    // shown.
    if (const Ref<RecyclingObject> recycling = target->Get<RecyclingObject>()) recycling->Release();
    Hide(target);
    target->SetParent(Object());
    _pool[target->Name()].push_back(target);
}
