/*
 * Sorts the children by name and spaces them evenly round the object in the x-y plane.
 */
#include "framework/layout/circle_deployer.h"

REGISTER_COMPONENT(CircleDeployer)

void CircleDeployer::Deploy() {
    std::vector<Ref<SceneObject>> children = Object()->Children();
    std::ranges::stable_sort(children, {}, [](Ref<SceneObject> child) { return child->Name(); });
    for (size_t index = 0; index < children.size(); ++index) {
        // Four children stand at 90, 0, -90 and -180 degrees. Without children the loop is not
        // entered, so nothing is divided by zero.
        const float angle = glm::radians(90 - 360 * static_cast<float>(index) / static_cast<float>(children.size()));
        children[index]->SetPosition(Object()->Position() + _radius * Vec3{std::cos(angle), std::sin(angle), 0});
    }
}
