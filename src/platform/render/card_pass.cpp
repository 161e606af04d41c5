/*
 * Draws cards as textured quads, merging neighbours that share a picture into one call. Draw sorts
 * a copy of the list, fetches each picture from a cache that paints on first use, and uploads one
 * run of quads at a time. Painting resolution and size in the world are separate: a picture
 * carries its own size, which the card then scales.
 */
#include "platform/render/card_pass.h"

#include <algorithm>

#include "engine/ui/sprite_art.h"
#include "platform/render/shaders.h"
#include "platform/text/sprite_painter.h"

namespace {

using Card = DrawList::Card;

constexpr float kSpritePixelsPerUnit = 100;
constexpr float kSpriteTextureSide = 384;
constexpr float kTypePixels = 80;
constexpr size_t kMostPictures = 64;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

Vec4 Rgba(Color color) {
    return {Rgb(color), color.a};
}

// Tint, size and matrix stay out of the key because they go into the vertices, so cards that
// differ only in those share a picture.
std::string KeyOf(const Card& card) {
    const Color outline = card.outline.value_or(Color{0, 0, 0, 0});
    const Color fill = card.textColor;
    if (!card.sprite.empty()) return card.sprite;
    return fmt::format("{}\n{} {} {} {} {} {} {}", card.text, fill.r, fill.g, fill.b, outline.r, outline.g, outline.b,
                       outline.a);
}

// A text of 240 by 80 pixels has size 3 by 1, so a card height of 0.5 makes it 1.5 by 0.5. A
// sprite of 2 by 1 on a card 3 wide becomes 3 by 1.5; with no width given it keeps its own size.
void AddQuad(std::vector<Vertex>& vertices, const Card& card, Vec2 pictureSize) {
    Vec2 size = pictureSize;
    if (card.sprite.empty()) {
        size *= card.size.y;
    } else if (card.size.x > 0 && size.x > 0) {
        size *= card.size.x / size.x;
    }
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back(
            {card.matrix * Vec4((uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0, 1), uv, Rgba(card.tint)});
    }
}

}  // namespace

CardPass::CardPass() : _program(Shaders::spriteVertex, Shaders::spriteFragment) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    GlAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

CardPass::Picture CardPass::Paint(const Card& card) {
    if (card.sprite.empty()) {
        const Bitmap text = _typesetter.Paint(card.text, {.size = kTypePixels,
                                                          .color = card.textColor,
                                                          .outline = card.outline ? kTypePixels / 12 : 0,
                                                          .outlineColor = card.outline.value_or(Color())});
        return {GlTexture(text), Vec2(text.width, text.height) / kTypePixels};
    }
    const SpriteArt* art = SpriteArt::Find(card.sprite);
    // An unknown sprite is cached with size 0, so its quads cover nothing and the search is not
    // repeated for each card.
    if (!art) return {GlTexture(Bitmap()), Vec2(0)};
    const float scale = kSpriteTextureSide / std::max(art->size.x, art->size.y);
    const Bitmap sprite = PaintSprite(card.sprite, scale, _typesetter);
    return {GlTexture(sprite), sprite.Empty() ? Vec2(0) : art->size / kSpritePixelsPerUnit};
}

// References stay valid while other pictures are added, because a std::map does not move its
// elements. Draw depends on this when it compares addresses.
const CardPass::Picture& CardPass::PictureOf(const Card& card) {
    const std::string key = KeyOf(card);
    const auto found = _pictures.find(key);
    return (found != _pictures.end() ? found : _pictures.emplace(key, Paint(card)).first)->second;
}

int CardPass::Draw(const SceneView& view) {
    if (view.list.cards.empty()) return 0;
    // Emptying the cache must wait until no reference into it is held, so it happens before the
    // loop. One frame may therefore go past the limit.
    if (_pictures.size() > kMostPictures) _pictures.clear();
    std::vector<Card> cards = view.list.cards;
    const Vec3 forward = view.list.eye.rotation * kForward;
    // Cards on top come last, then order decides, then depth with the farthest first: depths 10
    // and 4 sort as -10 and -4. Ties keep their order in the list.
    std::ranges::stable_sort(cards, {}, [&](const Card& card) {
        return std::tuple(card.onTop, card.order, -glm::dot(Vec3(card.matrix[3]), forward));
    });

    _program.Use();
    glUniformMatrix4fv(_program.Uniform("viewProjection"), 1, GL_FALSE, &view.viewProjection[0][0]);
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glDisable(GL_CULL_FACE);
    int calls = 0;
    for (size_t next = 0; next < cards.size(); ++calls) {
        const Picture& picture = PictureOf(cards[next]);
        const bool onTop = cards[next].onTop;
        std::vector<Vertex> vertices;
        // Only neighbours merge, which preserves the sorted order: pictures A, A, B, A take three
        // calls.
        for (; next < cards.size() && cards[next].onTop == onTop && &PictureOf(cards[next]) == &picture; ++next) {
            AddQuad(vertices, cards[next], picture.size);
        }
        picture.texture.Bind();
        glDepthFunc(onTop ? GL_ALWAYS : GL_LEQUAL);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    return calls;
}
