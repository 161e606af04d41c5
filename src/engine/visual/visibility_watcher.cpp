/*
 * Tells the object's components when a ball round it passes from seen to unseen; having no main
 * camera counts as unseen.
 */
#include "engine/visual/visibility_watcher.h"

#include "engine/visual/camera.h"

void VisibilityWatcher::LateFrame() {
    const Ref<Camera> camera = Camera::Main();
    const bool wasInView = std::exchange(_inView, camera && camera->Sees(Object()->Position(), _radius));
    if (wasInView && !_inView) Object()->Notify([](Component& component) { component.BecameInvisible(); });
}

REGISTER_COMPONENT(VisibilityWatcher)
