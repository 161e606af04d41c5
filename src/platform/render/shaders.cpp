/*
 * Holds the GLSL for each drawing step as plain strings, joined to the C++ side by uniform names
 * and attribute locations, which must change together. The mesh shaders light solids in
 * approximate linear colour and return to sRGB before writing. Their alpha has two uses: opacity
 * for see-through surfaces, and for opaque ones a mark that `outlineFragment` later reads. Colours
 * are written multiplied by alpha, as blending with GL_ONE expects.
 */
#include "platform/render/shaders.h"

// `position * placing` takes the dot product with each stored row, which applies the matrix
// without a transpose. Normals go through the cross products of the rows, which stay perpendicular
// to the surface under uneven scale: stretching x by 2 turns the direction (1, 1, 0) into (1, 2,
// 0). The floor under the square root avoids dividing by zero for a flattened instance. `tint.a`
// raises the glow and is not opacity, which comes from `color.a` alone.
const char* const Shaders::meshVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 finish;     // glow, gloss, backdrop
layout(location = 4) in mat3x4 placing;  // the rows of the instance's matrix
layout(location = 7) in vec4 tint;
layout(location = 8) in float instanceIsBackdrop;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
flat out vec4 albedo;
flat out vec3 surface;

void main() {
    worldPosition = position * placing;
    vec3 a = placing[0].xyz, b = placing[1].xyz, c = placing[2].xyz;
    vec3 turned = normal * mat3(cross(b, c), cross(c, a), cross(a, b));
    worldNormal = turned * inversesqrt(max(dot(turned, turned), 1e-30));
    vec3 painted = color.rgb * tint.rgb;
    albedo = vec4(painted * painted, color.a);
    surface = vec3(max(finish.x, tint.a), finish.y, max(finish.z, instanceIsBackdrop));
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
)";

// `Sunlit` shifts the point two texels along its normal so that a surface does not shadow itself,
// and caps depth at 1 so that points past the map's far end compare as lit against empty texels.
// Near the map's border, from 0.46 to 0.5 off centre, shadows fade out. The haze share nears its
// greatest value without reaching it: one haze depth behind the start gives half. The roll-off
// turns a brightness of 1.0 into about 0.92. DISTANT sets `piece` to 0, so such scenery carries no
// outline mark.
const char* const Shaders::meshFragment = R"(
in vec3 worldPosition;
in vec3 worldNormal;
flat in vec4 albedo;
flat in vec3 surface;  // glow, gloss, backdrop
uniform vec3 toEye;
uniform vec3 toSun;
uniform vec3 sunLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 hazeColor;
uniform vec3 haze;  // z at which it begins, 1 / depth, greatest share
uniform vec4 wash;  // colour, share
uniform mat4 toShadowMap;
uniform vec2 shadowTexel;  // in the map, in the world
uniform highp sampler2DShadow shadowMap;
#ifdef LAMPS
uniform int lampCount;
uniform vec4 lampPlace[LAMPS];  // position, 1 / range
uniform vec3 lampLight[LAMPS];
#endif
out vec4 pixel;

float Sunlit(vec3 normal) {
    vec3 p = (toShadowMap * vec4(worldPosition + normal * shadowTexel.y * 2.0, 1.0)).xyz;
    p.z = min(p.z, 1.0);
    // Two filtered taps: on a software renderer they are the dearest part of a pixel.
    vec3 apart = vec3(0.5, 0.5, 0.0) * shadowTexel.x;
    float lit = texture(shadowMap, p + apart) + texture(shadowMap, p - apart);
    vec2 offCentre = abs(p.xy - 0.5);
    float beyondMap = clamp((max(offCentre.x, offCentre.y) - 0.46) * 25.0, 0.0, 1.0);
    return mix(lit * 0.5, 1.0, beyondMap);
}

void main() {
    vec3 normal = worldNormal * inversesqrt(max(dot(worldNormal, worldNormal), 1e-8));
    float glow = surface.x;
    float washed = surface.z * smoothstep(0.0, 1.6, worldPosition.z - haze.x);
#ifdef DISTANT
    const float piece = 0.0, gloss = 0.0, sunlit = 1.0;
#else
    float piece = 1.0 - surface.z, gloss = surface.y;
    // Shadows are faint behind the action, where they would compete with it, and never hide a piece.
    float sunlit = mix(Sunlit(normal), 1.0, washed * 0.5 + piece * 0.2 * (1.0 - abs(normal.y)));
#endif
    vec3 sun = sunLight * sunlit;
    float facingEye = max(dot(normal, toEye), 0.0);
    // Light from the camera's side keeps shapes readable in the shade.
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (0.86 + (0.24 + 0.2 * piece) * facingEye);
    // A shadow on the ground also takes some of the sky's light, which seats the thing that casts it.
    light *= 1.0 - 0.24 * (1.0 - sunlit) * max(normal.y, 0.0);
    light += sun * max(dot(normal, toSun), 0.0);
#ifdef LAMPS
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = (lampPlace[i].xyz - worldPosition) * lampPlace[i].w;
        float away = length(toLamp) + 1e-5;
        float falloff = max(1.0 - away, 0.0);
        light += lampLight[i] * falloff * falloff * max(dot(normal, toLamp) / away * 0.7 + 0.3, 0.0);
    }
#endif
    float aligned = max(dot(normal, normalize(toSun + toEye)), 0.0);
    float highlight = aligned / (60.0 - 59.0 * aligned);
    vec3 lit = albedo.rgb * mix(light, max(light, vec3(0.72 + 0.5 * facingEye)), glow) + sun * highlight * gloss * 0.8;
    // A rim of sky light on their upper edges lifts dark pieces off what is behind them.
    float grazing = 1.0 - facingEye;
    lit += skyLight * (albedo.rgb + 0.2) * (piece * grazing * grazing * grazing * clamp(normal.y + 0.4, 0.0, 1.0) * (1.0 - normal.y * normal.y) * 0.7);

    // Bright colours roll off rather than clip, so that white things keep their shape.
    vec3 over = max(lit - 0.8, 0.0);
    lit += over / (1.0 + over * 3.5) - over;
    // Haze is mixed in sRGB, where it pales the backdrop without turning its shadows grey.
    float behind = max(worldPosition.z - haze.x, 0.0) * haze.y;
    float veil = haze.z * behind / (1.0 + behind) * (1.0 - glow * glow);
    // The wash takes contrast but gives back much of the hue, or the backdrop would turn grey.
    vec3 shown = sqrt(clamp(lit, 0.0, 1.0));
    vec3 hue = shown - dot(shown, vec3(0.3, 0.5, 0.2));
    shown = mix(shown, wash.rgb + hue * 0.5, wash.a * washed * (1.0 - glow * glow));
    // What is opaque has no use for its alpha, which marks the play pieces instead.
    float mark = albedo.a < 1.0 ? 1.0 : piece;
    pixel = vec4(mix(shown, hazeColor, veil), mark) * albedo.a;
}
)";

// Must place vertices exactly as `meshVertex` does, or shadows come away from their casters. The
// attribute locations match too, so the same vertex arrays can serve both.
const char* const Shaders::shadowVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 4) in mat3x4 placing;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(position * placing, 1.0);
}
)";

// Depth is written without any help from the shader, and the shadow framebuffer has no colour
// attachment.
const char* const Shaders::shadowFragment = "void main() {}";

// Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), hence corners (-1, -1), (3, -1) and (-1,
// 3), so the visible part spans uv 0 to 1. Depth comes out as exactly 1, which passes against a
// cleared depth buffer only because the test is GL_LEQUAL.
const char* const Shaders::screenVertex = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The horizon colour fills the lower 42% of the picture. Above it the blend rises quickly and then
// eases off: at uv.y = 0.71 `height` is 0.5 and the share of `top` 0.625. Alpha 0 leaves the sky
// unmarked, so a line can form on it beside a piece.
const char* const Shaders::skyFragment = R"(
in vec2 uv;
uniform vec3 top;
uniform vec3 horizon;
out vec4 pixel;

void main() {
    float height = clamp((uv.y - 0.42) / 0.58, 0.0, 1.0);
    pixel = vec4(mix(horizon, top, height * (1.5 - 0.5 * height)), 0.0);
}
)";

// Sums the marks at four diagonal neighbours. One marked tap gives a line of strength 0.6, two or
// more give the full 1, and the factor `1.0 - here.a` keeps the line outside the piece itself. The
// mark is used up here, so the result is written opaque.
const char* const Shaders::outlineFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 reach;
out vec4 pixel;

void main() {
    vec4 here = texture(source, uv);
    vec2 across = vec2(reach.x, -reach.y);
    float nearby = texture(source, uv + reach).a + texture(source, uv - reach).a + texture(source, uv + across).a + texture(source, uv - across).a;
    float line = min(nearby * 0.6, 1.0) * (1.0 - here.a);
    pixel = vec4(here.rgb * mix(vec3(1.0), vec3(0.36, 0.38, 0.48), line), 1.0);
}
)";

// The weights add up to 1, so repeated passes spread the picture without changing its overall
// brightness.
const char* const Shaders::blurFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 reach;
out vec4 pixel;

void main() {
    vec2 across = vec2(reach.x, -reach.y);
    pixel = (texture(source, uv + reach) + texture(source, uv - reach) + texture(source, uv + across) + texture(source, uv - across)) * 0.25;
}
)";

// Positions are already in the world, so there is no instance matrix. The colour is multiplied by
// its alpha here, to suit GL_ONE blending.
const char* const Shaders::spriteVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;

void main() {
    uv = texturePoint;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = viewProjection * position;
}
)";

// The bias of -0.5 picks a slightly sharper mipmap level. The product is premultiplied only if the
// picture's texels are too.
const char* const Shaders::spriteFragment = R"(
in vec2 uv;
in vec4 tint;
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texture(picture, uv, -0.5) * tint;
}
)";
