/*
 * Gathers interface quads and draws them in the order they were added, so later ones cover earlier
 * ones. Begin sets the GL state, Add collects quads for as long as texture and clip stay the same,
 * and End draws what is left. Nothing else may change that state in between, except the texture
 * binding, which each flush sets again.
 */
#include "platform/render/interface_batch.h"

namespace {

constexpr float kHeldShade = 0.86f;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
out vec2 vUv;
flat out vec4 vColor;
flat out float vGrey;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = color;
    vGrey = grey;
})";

// Colours carry premultiplied alpha, so the added 0.06 is scaled by alpha too and clear pixels
// stay clear. Opaque white turns into 0.90, 0.93, 0.98 when fully grey.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
flat in float vGrey;
out vec4 result;
void main() {
    vec4 color = texture(picture, vUv) * vColor;
    vec3 dull = vec3(0.84, 0.87, 0.92) * dot(color.rgb, vec3(0.3, 0.59, 0.11)) + 0.06 * color.a;
    result = vec4(mix(color.rgb, dull, vGrey), color.a);
})";

}  // namespace

InterfaceBatch::InterfaceBatch() : _program(kVertexShader, kFragmentShader) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
    GlAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    GlAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    GlAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, grey));
    glBindVertexArray(0);
}

void InterfaceBatch::Begin(int width, int height) {
    _screen = {width, height};
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _buffer.Id());
}

void InterfaceBatch::Add(const UIPlacement& placement, const UIRect& local, unsigned texture, const UIRect& uv,
                         Color tint) {
    if (local.Empty()) return;
    // Has to come before the two assignments, since Flush draws the waiting quads with the old
    // texture and clip.
    if (texture != _texture || placement.clip != _clip) Flush();
    _texture = texture;
    _clip = placement.clip;

    // Alpha scales all four channels: a held white quad at alpha 0.5 gets 0.43, 0.43, 0.43, 0.5.
    const Vec4 color = Vec4(Vec3(tint.r, tint.g, tint.b) * (placement.held ? kHeldShade : 1), 1) * placement.alpha;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // On a screen 750 wide, pixel 0 maps to -1 and 375 to 0. The y axis is not flipped, so
        // screen positions count up from the bottom, as the scissor box does.
        const Vec2 pixel = placement.ToScreen(glm::mix(local.min, local.max, corner));
        _vertices.push_back(
            {pixel / _screen * 2.0f - 1.0f, glm::mix(uv.min, uv.max, corner), color, placement.greyed ? 1.0f : 0.0f});
    }
}

void InterfaceBatch::Flush() {
    if (_vertices.empty()) return;
    // Rounding the edges instead of the size lets adjoining clips meet without a gap: 10.4 to 20.6
    // becomes 10 to 21.
    const glm::ivec2 low(glm::round(_clip.min));
    const glm::ivec2 high(glm::round(_clip.max));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    _vertices.clear();
    ++_drawCalls;
}

// Depth testing and culling stay off afterwards; a pass that needs them must turn them on.
int InterfaceBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return _drawCalls;
}
