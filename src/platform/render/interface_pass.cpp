/*
 * Turns the placements that `UICanvas` reports into textured quads, in the order it gives them,
 * and hands these to one batch. Unseen widgets are dropped first, then cameras render their
 * textures, and only then does the batch begin. Sprites and labels share one route: `Picture`
 * looks a painted bitmap up in the atlas by key and paints it on a miss, and the quad then takes
 * its texture coordinates from the region returned. A region holds good only until the next call
 * of `Picture`, which may empty the atlas.
 */
#include "platform/render/interface_pass.h"

#include "engine/ui/sprite_art.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/visual/camera.h"
#include "platform/text/sprite_painter.h"

namespace {

/// Layout units by which a held button sinks.
constexpr float kSink = 5;
/// Pixels; a larger sprite is painted at this size and stretched.
constexpr float kLargestSprite = 900;
/// A sprite's enlargement is rounded up to such steps, so that a changing size does not paint it anew every frame.
constexpr float kEnlargementStep = 0.125f;

/// The widget to draw for a placement, if it has one that can be seen.
const UIWidget* VisibleWidget(const UIPlacement& placement) {
    const UIWidget* widget = placement.object->Get<UIWidget>().TryGet();
    if (!widget || !widget->IsEnabled() || placement.clip.Empty()) return nullptr;
    UIRect reach = widget->LocalRect();
    if (dynamic_cast<const UILabel*>(widget)) {
        // A text's extent is not known before it is painted.
        const Vec2 slack = UIRoot::LayoutSize() / 2.0f;
        // The text is taken to reach half a layout further on each side, so a label near the edge
        // of its clip is kept rather than lost.
        reach = {reach.min - slack, reach.max + slack};
    }
    return placement.ToScreen(reach).Overlaps(placement.clip) ? widget : nullptr;
}

// Lengths are multiplied by `scale`, so that text is painted in real pixels; at scale 2, a font
// size of 20 becomes 40.
TextStyle StyleOf(const UILabel& label, float scale) {
    return {.size = static_cast<float>(label.FontSize()) * scale,
            .color = label.Tint().WithAlpha(1),
            .outline = label.Outline() * scale,
            .outlineColor = label.OutlineColor(),
            .shadow = label.Shadow() * scale,
            .letterSpacing = label.Spacing().x * scale,
            .lineSpacing = label.Spacing().y * scale,
            .alignment = label.Pivot().x,
            .maxWidth = label.Size().x * scale,
            .wrap = label.Wraps(),
            .font = label.Font()};
}

// The numbers go in as raw bytes, so the slightest change of any gives a new key. The colour's
// alpha can be left out because `StyleOf` fixes it at 1. The line break keeps the font's name
// apart from the text.
std::string KeyOf(const std::string& text, const TextStyle& style) {
    const std::array numbers{style.size,           style.color.r,        style.color.g,         style.color.b,
                             style.outline,        style.outlineColor.r, style.outlineColor.g,  style.outlineColor.b,
                             style.outlineColor.a, style.shadow,         style.letterSpacing,   style.lineSpacing,
                             style.alignment,      style.maxWidth,       style.wrap ? 1.f : 0.f};
    return std::string(reinterpret_cast<const char*>(numbers.data()), sizeof(numbers)) + style.font + '\n' + text;
}

}  // namespace

int InterfacePass::Draw(int width, int height, const TextureOfCamera& textureOf) {
    std::vector<UIPlacement> placements = UICanvas::Placements();
    // This comes before the cameras are asked for textures, so a camera whose widget is out of
    // sight costs no drawing.
    std::erase_if(placements, [](const UIPlacement& placement) { return !VisibleWidget(placement); });

    // Cameras draw first, since that disturbs the batch's state.
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    std::vector<unsigned> cameraTextures;
    // `cameraTextures` runs parallel to `placements`, with 0 for a widget without a camera;
    // neither may be reordered or shortened from here on.
    for (const UIPlacement& placement : placements) {
        const Ref<Camera> source = placement.object->Get<UIWidget>()->Source();
        cameraTextures.push_back(source ? textureOf(*source) : 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    _batch.Begin(width, height);
    for (size_t i = 0; i < placements.size(); ++i) {
        UIPlacement& placement = placements[i];
        if (placement.held) placement.origin.y -= kSink * UIRoot::PixelsPerUnit();
        const Ref<UIWidget> widget = placement.object->Get<UIWidget>();
        if (cameraTextures[i] != 0) {
            _batch.Add(placement, widget->LocalRect(), cameraTextures[i], {{0, 0}, {1, 1}}, widget->Tint());
        } else if (const Ref<UISprite> sprite = widget.As<UISprite>()) {
            DrawSprite(placement, *sprite);
        } else if (const Ref<UILabel> label = widget.As<UILabel>()) {
            DrawLabel(placement, *label);
        }
    }
    return _batch.End();
}

void InterfacePass::DrawSprite(const UIPlacement& placement, const UISprite& sprite) {
    const SpriteArt* art = SpriteArt::Find(sprite.SpriteName());
    if (!art) return;
    const UIRect rect = sprite.LocalRect();
    const Vec2 stretch = rect.Size() / art->size;
    // Art of 100 by 100 shown at 130 by 120 is stretched by 1.3 at most; 1.3 / 0.125 is 10.4,
    // rounded up to 11 steps, which gives 1.375. Sliced art stays at 1, since its borders keep
    // their size however large the sprite is.
    const float enlargement =
        art->slice == Vec4{} ? std::ceil(std::max(stretch.x, stretch.y) / kEnlargementStep) * kEnlargementStep : 1;
    const float scale =
        std::min(enlargement * UIRoot::PixelsPerUnit(), kLargestSprite / std::max(art->size.x, art->size.y));
    const InterfaceAtlas::Region region = Picture(fmt::format("{}@{}", art->file, scale),
                                                  [&] { return PaintSprite(sprite.SpriteName(), scale, _typesetter); });
    if (region.size.x == 0) return;

    // The four lines of the nine slices on each axis. Borders shrink where the sprite is too small for them.
    const Vec2 low(art->slice.x, art->slice.w);
    const Vec2 high(art->slice.z, art->slice.y);
    // With borders of 20 and 20 on a sprite 30 wide, `fit` is 0.75: each shrinks to 15 and the two
    // inner lines meet. The lower bound of 1 prevents a division by zero for art without borders.
    const Vec2 fit = glm::min(Vec2(1), rect.Size() / glm::max(low + high, Vec2(1)));
    const std::array lines{rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    std::array uvs{Vec2(0), low / art->size, 1.0f - high / art->size, Vec2(1)};
    // Sprites count upwards from the bottom, while a region is given from its top left corner, so
    // v is turned round.
    for (Vec2& uv : uvs) uv = glm::mix(region.topLeft, region.bottomRight, Vec2(uv.x, 1 - uv.y));
    // Without slices the inner lines fall on the outer ones, and only the middle quad has any
    // area.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            _batch.Add(placement, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, _atlas.Texture(),
                       {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, sprite.Tint());
        }
    }
}

void InterfacePass::DrawLabel(UIPlacement placement, const UILabel& label) {
    const float scale = UIRoot::PixelsPerUnit();
    const TextStyle style = StyleOf(label, scale);
    const InterfaceAtlas::Region region =
        Picture(KeyOf(label.Text(), style), [&] { return _typesetter.Paint(label.Text(), style); });

    const Vec2 margin(static_cast<float>(style.Margin()));
    // The pivot applies to the text alone, without the margin painted round it. A region 108 wide
    // with a margin of 4, a pivot of 0.5 and a scale of 2 starts at (-50 - 4) / 2 = -27 units.
    const Vec2 corner = (-label.Pivot() * (region.size - 2.0f * margin) - margin) / scale;
    // On whole pixels, a text at rest stays sharp.
    const Vec2 pixel = placement.ToScreen(corner);
    placement.origin += glm::round(pixel) - pixel;
    _batch.Add(placement, {corner, corner + region.size / scale}, _atlas.Texture(),
               {{region.topLeft.x, region.bottomRight.y}, {region.bottomRight.x, region.topLeft.y}}, Color{});
}

InterfaceAtlas::Region InterfacePass::Picture(const std::string& key, const std::function<Bitmap()>& paint) {
    if (const std::optional<InterfaceAtlas::Region> known = _atlas.Find(key)) return *known;
    const Bitmap picture = paint();
    if (const std::optional<InterfaceAtlas::Region> added = _atlas.Add(key, picture)) return *added;
    // Quads already gathered still point at the old regions, so they must be drawn before the
    // atlas is emptied.
    _batch.Flush();
    _atlas.Clear();
    // A picture too large even for the empty atlas makes `value` throw.
    return _atlas.Add(key, picture).value();
}
