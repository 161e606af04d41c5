/*
 * Turns a `SceneView` into a finished picture with OpenGL, and blurs a finished picture on
 * request. `Draw` prepares the batches, renders the shadow map, then fills a multisampled canvas
 * with opaque and distant meshes, sky, see-through meshes and cards. A preview's canvas is
 * resolved straight into the target; the screen's goes through `_resolved` and the outline shader.
 * The steps share GL state, so their order matters: the sky fills only what the solids' depth
 * leaves open, and what follows the solids tests depth without writing it.
 */
#include "platform/render/scene_pass.h"

#include "engine/visual/camera.h"
#include "platform/render/shaders.h"

namespace {

/// The screen, the skin preview and the icons.
constexpr size_t kMostCanvases = 3;
/// The outline's width, as a share of the picture's height.
constexpr float kOutlineWidth = 0.0014f;

void Set(const GlProgram& program, const char* name, Vec3 value) {
    glUniform3f(program.Uniform(name), value.x, value.y, value.z);
}

// Needs at least one lamp, since it takes the address of the first element, and at most
// `Shaders::kMaxLamps`, the length of the shader's arrays. A range of 8 is sent as 0.125, which
// lets the shader measure distance as a share of the range.
void SetLamps(const GlProgram& program, const std::vector<SceneView::Lamp>& lamps) {
    std::vector<Vec4> places;
    std::vector<Vec3> lights;
    for (const SceneView::Lamp& lamp : lamps) {
        places.emplace_back(lamp.position, 1 / lamp.range);
        lights.push_back(lamp.light);
    }
    const auto count = static_cast<GLsizei>(lamps.size());
    glUniform1i(program.Uniform("lampCount"), count);
    glUniform4fv(program.Uniform("lampPlace"), count, &places[0].x);
    glUniform3fv(program.Uniform("lampLight"), count, &lights[0].x);
}

}  // namespace

ScenePass::ScenePass()
    : _meshProgram(Shaders::meshVertex, Shaders::meshFragment),
      _distantProgram(Shaders::meshVertex, fmt::format("#define DISTANT\n{}", Shaders::meshFragment)),
      _skyProgram(Shaders::screenVertex, Shaders::skyFragment),
      _outlineProgram(Shaders::screenVertex, Shaders::outlineFragment) {}

int ScenePass::Draw(const SceneView& view, const RenderTarget& target) {
    _batches.Prepare(view.list, view.air.hazeStart);
    glDisable(GL_BLEND);
    // `glClear` obeys the scissor test and the depth mask, and the previous `Draw` ended with
    // depth writes off, so both are reset before the shadow map and the canvas are cleared.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    int calls = _shadows.Draw(view, _batches);

    // Bound only now because the shadow pass leaves its own framebuffer and viewport set.
    const MultisampleTarget& canvas = CanvasOf(view.size);
    canvas.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GlProgram& meshProgram = MeshProgramFor(view);
    Use(meshProgram, view);
    _shadows.Feed(meshProgram);
    if (!view.lamps.empty()) SetLamps(meshProgram, view.lamps);
    calls += _batches.DrawOpaque();
    Use(_distantProgram, view);
    calls += _batches.DrawDistant();

    glDepthMask(GL_FALSE);
    if (view.hasSky) {
        DrawSky(view.air);
        ++calls;
    }
    glEnable(GL_BLEND);
    // On the screen, alpha marks the play pieces, and water or smoke in front of them must leave the mark alone.
    if (view.hasSky) {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        // Alpha gathers coverage here, over a canvas cleared to 0: a layer of alpha 0.5 over
        // nothing leaves 0.5.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // `CoverScreen` turned culling off if there was a sky.
    glEnable(GL_CULL_FACE);
    // Uniforms stay with their program, so what `Use` and `Feed` set earlier still holds.
    meshProgram.Use();
    calls += _batches.DrawSeeThrough();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    calls += _cards.Draw(view);

    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    if (view.hasSky) {
        DrawOutlined(canvas, target);
        ++calls;
    } else {
        canvas.ResolveInto(target);
    }
    glBindVertexArray(0);
    return calls;
}

void ScenePass::DrawOutlined(const MultisampleTarget& canvas, const RenderTarget& target) {
    const glm::ivec2 size = canvas.Size();
    if (_resolved.Size() != size) _resolved = RenderTarget(size);
    canvas.ResolveInto(_resolved);
    target.Bind();
    _resolved.Texture().Bind();
    _outlineProgram.Use();
    // Scaling x by height / width makes the line equally thick both ways: about 1.5 pixels at 1920
    // by 1080.
    glUniform2f(_outlineProgram.Uniform("reach"), kOutlineWidth * size.y / size.x, kOutlineWidth);
    CoverScreen();
}

// Reuses a canvas of exactly this size, or makes one, dropping the one made first when the list is
// full. The reference holds only until the next call, which may move the vector's elements.
const MultisampleTarget& ScenePass::CanvasOf(glm::ivec2 size) {
    const auto found = std::ranges::find(_canvases, size, &MultisampleTarget::Size);
    if (found != _canvases.end()) return *found;
    if (_canvases.size() == kMostCanvases) _canvases.erase(_canvases.begin());
    return _canvases.emplace_back(size);
}

const GlProgram& ScenePass::MeshProgramFor(const SceneView& view) {
    if (!view.lamps.empty() && !_lampProgram) {
        _lampProgram.emplace(Shaders::meshVertex,
                             fmt::format("#define LAMPS {}\n{}", Shaders::kMaxLamps, Shaders::meshFragment));
    }
    return view.lamps.empty() ? _meshProgram : *_lampProgram;
}

void ScenePass::Use(const GlProgram& program, const SceneView& view) const {
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    Set(program, "toEye", view.list.eye.rotation * -kForward);
    Set(program, "toSun", view.toSun);
    Set(program, "sunLight", view.sunLight);
    Set(program, "skyLight", Linear(view.air.skyLight));
    Set(program, "groundLight", Linear(view.air.groundLight));
    Set(program, "hazeColor", Rgb(view.air.horizon));
    // The floor keeps the reciprocal finite: a depth of 0 gives 100, a depth of 20 gives 0.05.
    Set(program, "haze", {view.air.hazeStart, 1 / std::max(view.air.hazeDepth, 0.01f), view.air.haze});
    const Color wash = view.air.washColor;
    glUniform4f(program.Uniform("wash"), wash.r, wash.g, wash.b, view.air.wash);
}

void ScenePass::DrawSky(const Atmosphere& air) const {
    _skyProgram.Use();
    Set(_skyProgram, "top", Rgb(air.sky));
    Set(_skyProgram, "horizon", Rgb(air.horizon));
    CoverScreen();
}

void ScenePass::CoverScreen() const {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noVertices.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// `_blurProgram` must already be in use, and `source` must not be `dest`, since sampling a texture
// while drawing into it is undefined.
void ScenePass::FourTapCone(const RenderTarget& source, const RenderTarget& dest, float texels) const {
    dest.Bind();
    source.Texture().Bind();
    glUniform2f(_blurProgram->Uniform("reach"), texels / source.Size().x, texels / source.Size().y);
    CoverScreen();
}

// Shrinks the picture to a quarter of each side, at least 1 pixel, and bounces it between two
// targets; after each swap `current` holds the newest. A 1920 by 1080 picture is blurred at 480 by
// 270, and 3 iterations count as 4 draw calls, without the copy back.
int ScenePass::ApplyBlur(const Blur& blur, const RenderTarget& picture) {
    if (!_blurProgram) _blurProgram.emplace(Shaders::screenVertex, Shaders::blurFragment);
    _blurProgram->Use();
    const glm::ivec2 quarter = glm::max(picture.Size() / 4, 1);
    RenderTarget current(quarter), next(quarter);
    FourTapCone(picture, current, 1);
    for (int i = 0; i < blur.iterations; ++i) {
        FourTapCone(current, next, blur.Reach(i));
        std::swap(current, next);
    }
    current.CopyTo(picture.Framebuffer(), {0, 0}, picture.Size());
    return 1 + std::max(blur.iterations, 0);
}
