/*
 * Works out where a flat card stands and which way it faces.
 */
#include "engine/visual/card_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

DrawList::Card CardRenderer::Placed(const Pose& eye) const {
    Mat4 matrix = Object()->DrawnMatrix();
    if (_facesCamera) {
        const Quat facing = eye.rotation * AboutAxis(kForward, Object()->LocalAngles().z);
        // Only position and absolute scale are kept, so a mirrored object's card is not reversed.
        matrix = glm::scale(glm::translate(Mat4(1), Vec3(matrix[3])) * glm::mat4_cast(facing),
                            glm::abs(Object()->WorldScale()));
    }
    return {.matrix = matrix, .tint = _color, .onTop = _onTop, .order = _order};
}
