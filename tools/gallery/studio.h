#pragma once

#include "engine/engine.h"
#include "gallery/subject.h"
#include "platform/render/renderer.h"

/// Where the camera stands, in degrees, for a subject that does not frame itself.
struct StudioAngles {
    float yaw = -22;
    float pitch = 14;
};

/// Takes pictures of subjects, each in an engine of its own.
class Studio {
public:
    Studio(glm::ivec2 size, StudioAngles angles) : _size(size), _angles(angles) {}

    Bitmap Photograph(const Subject& subject);
    /// A subject for each clip of the subject's animator, partway through.
    std::vector<Subject> ClipsOf(const Subject& subject) const;
    /// Whether it is sound but shows nothing in the world, as a sensor does.
    static bool IsBlank(const Subject& subject);

private:
    /// Absent for a faulty subject, which is logged.
    static Ref<SceneObject> Place(const Subject& subject);
    void AimAt(const Bounds& bounds) const;

    glm::ivec2 _size;
    StudioAngles _angles;
    Renderer _renderer;
};
