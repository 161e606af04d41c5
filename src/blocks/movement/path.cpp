/*
 * Paths are kept as child objects, one for each point. The `path` shorthand builds such children
 * from a list of positions in a template, and `ReadPath` takes a parent's children as the points.
 */
#include "blocks/movement/path.h"

#include "engine/assets/template.h"
#include "engine/base/log.h"

namespace {

/// `path: [[0, 0], [4, 0]]` gives an object the children Point0, Point1 and so on, at those local positions.
Data PointChildren(const Data& positions) {
    std::vector<Data> points;
    for (const Data& at : positions.Items()) {
        points.push_back(
            Data::Map({{"name", Data::Scalar(fmt::format("Point{}", points.size()), at)}, {"at", at}}, at));
    }
    return Data::Map({{"objects", Data::List(std::move(points), positions)}}, positions);
}

REGISTER_SHORTHAND(path, PointChildren)

}  // namespace

void ReadPath(Ref<SceneObject> parent, PathPoints& points) {
    if (!parent) return Log::Warning("Path parent null");
    points = parent->Children();
}

float YawAlong(Vec3 direction) {
    // Yaw counts from +z towards +x, hence x before z: (0, 0, 1) gives 0 degrees and (1, 0, 0)
    // gives 90. Height plays no part.
    return WrapAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

void FaceTowards(Ref<SceneObject> object, Vec3 point) {
    object->SetAngles({0, YawAlong(point - object->Position()), 0});
}
