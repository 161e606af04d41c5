#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/shaders.h"

namespace {

constexpr int kSide = 1024;
/// How far the map reaches towards the sun and away from it, in radii.
constexpr float kReach = 4;

}  // namespace

ShadowMap::ShadowMap()
    : _program(Shaders::shadowVertex, Shaders::shadowFragment), _depth(kSide, kSide, GL_DEPTH_COMPONENT32F) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

int ShadowMap::Draw(const SceneView& view, const MeshBatches& batches) {
    const float radius = view.shadowRadius;
    _texelInWorld = 2 * radius / kSide;
    const Quat toSunSpace = glm::conjugate(LookRotation(-view.toSun, std::abs(view.toSun.y) > 0.99f ? kForward : kUp));
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 centre = glm::round(toSunSpace * view.shadowCentre / _texelInWorld) * _texelInWorld;
    const Mat4 viewProjection =
        glm::translate(glm::scale(Mat4(1), Vec3(1, 1, 1 / kReach) / radius), -centre) * glm::mat4_cast(toSunSpace);
    _toMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f, 0.5f, 0.5f - 0.25f / kSide)), Vec3(0.5f)) * viewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, kSide, kSide);
    glClear(GL_DEPTH_BUFFER_BIT);
    // A preview stands anywhere in the world, and reads better without shadows.
    if (!view.hasSky || view.sunLight == Vec3(0)) return 0;
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    return batches.DrawShadowCasters();
}

void ShadowMap::Feed(const GlProgram& program) const {
    _depth.Bind();
    glUniformMatrix4fv(program.Uniform("toShadowMap"), 1, GL_FALSE, &_toMap[0][0]);
    glUniform2f(program.Uniform("shadowTexel"), 1.0f / kSide, _texelInWorld);
}
