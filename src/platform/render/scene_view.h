#pragma once

#include "engine/visual/draw_list.h"
#include "engine/visual/environment.h"

class Camera;

/// Everything that a picture from one camera depends on, read from the scenes.
struct SceneView {
    struct Lamp {
        Vec3 position{};
        float range = 0;
        Vec3 light{};
    };

    static SceneView Of(const Camera& camera, glm::ivec2 size);

    glm::ivec2 size{};
    DrawList list;
    Mat4 viewProjection{1};
    /// The ball within which shadows are drawn.
    Vec3 shadowCentre{};
    float shadowRadius = 1;

    bool hasSky = true;
    Atmosphere air;
    Vec3 toSun{};
    /// In linear colour, as is a lamp's light.
    Vec3 sunLight{};
    std::vector<Lamp> lamps;
};

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}
