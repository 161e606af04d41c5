/*
 * Places small interface layouts, draws them and reads single pixels back. PlaceInterface also
 * runs the frame that the layout needs before Picture draws it, and ColorAt then looks colours up
 * by layout coordinates. The last test compares draw call counts as well, each read right after
 * the draw it belongs to.
 */
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_texture.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace {

/// Half a pixel to a layout unit.
constexpr int kWidth = 375;
constexpr int kHeight = 667;

class InterfacePassTest : public EngineTest {
protected:
    InterfacePassTest() { Restart({.screenWidth = kWidth, .screenHeight = kHeight}); }

    /// Over a black screen.
    void PlaceInterface(std::string_view objects) {
        Place(fmt::format("{{UIRoot: {{}}, objects: [{{use: ui_backdrop, color: '#000000'}}, {}]}}", objects));
        RunFrames(1);
    }

    Bitmap Picture() {
        renderer.Draw();
        return renderer.ReadPixels();
    }

    /// The colour at a point of the layout, from 0 to 1.
    static Vec3 ColorAt(const Bitmap& picture, int x, int y) {
        // The layout's origin is the picture's middle with y up, while rows count down: (200, 400)
        // reads column 187 + 100 = 287 and row 333 - 200 = 133.
        return Vec3(picture.At(kWidth / 2 + x / 2, kHeight / 2 - y / 2)) / 255.0f;
    }

    Renderer renderer;
};

TEST_F(InterfacePassTest, DrawsElementsWhereTheyStandClippedFadedAndGreyed) {
    PlaceInterface(R"(
        {use: ui_sprite, size: 100, at: [200, 400], color: '#FF0000'},
        {at: [-200, 400], UIPanel: {color: [paper, 0.5]}, objects: [{use: ui_sprite, size: 100}]},
        {UIPanel: {size: 100, clip: true}, objects: [{use: ui_sprite, size: 300, color: '#00FF00'}]},
        {use: ui_sprite, size: 100, at: [200, -400], color: '#FF0000', UIButton: {enabled: false}},
        {use: ui_sprite, sprite: pill, size: [300, 100], at: [-200, -400]})");
    const Bitmap picture = Picture();
    // (60, 40) and (40, -60) lie within the 300 wide green sprite but outside its panel, which
    // ends at 50. The pill starts at x -350: its corner must be empty at (-346, -446), yet its
    // curve tight enough to fill (-316, -444).
    const struct {
        int x, y;
        Vec3 color;
    } spots[] = {
        {200, 400, {1, 0, 0}}, {-200, 400, Vec3(0.5f)},  {40, 40, {0, 1, 0}}, {60, 40, {}},
        {40, -60, {}},         {200, -400, Vec3(0.32f)}, {-346, -446, {}},    {-316, -444, Vec3(1)},
    };
    for (const auto& [x, y, color] : spots) EXPECT_TRUE(Near(ColorAt(picture, x, y), color, 0.04f)) << x << ", " << y;
}

TEST_F(InterfacePassTest, ShowsACamerasPictureTheRightWayUp) {
    Place(R"(
        objects:
          - {name: Lens, at: [0, 0, -5], Camera: {targetSize: 64, orthographic: true, orthographicSize: 2}}
          - {at: [1, 1], model: [{box: 1.5, color: '#FF0000'}]})");
    PlaceInterface("{name: Preview, UITexture: {size: 400}}");
    Find<UITexture>("Preview")->SetSource(Find<Camera>("Lens"));
    const Bitmap picture = Picture();
    EXPECT_GT(ColorAt(picture, 100, 100).r, 0.5f);
    // Channels are never negative, so a black sum means both are black; a picture flipped on one
    // axis would put the red box at one of these points.
    EXPECT_TRUE(Near(ColorAt(picture, -100, 100) + ColorAt(picture, 100, -100), {}));
}

TEST_F(InterfacePassTest, ManyElementsShareADrawCallAndSurviveAFullAtlas) {
    PlaceInterface("{name: Counter, use: ui_label, fontSize: 600, outline: 0}");
    Picture();
    // Taken while Counter has no text, so the ten buttons with their texts and icons may add no
    // call beyond this.
    const int backdropAlone = renderer.DrawCalls();
    PlaceInterface(R"({repeat: 10, use: ui_button, text: "Button ${i}", icon: icon_coin, at: [0, $i * 120 - 540]})");
    const Bitmap before = Picture();
    EXPECT_EQ(renderer.DrawCalls(), backdropAlone);

    // Each of these takes about a twenty-fifth of the atlas, and lies under the second backdrop.
    for (int count = 100; count < 150; ++count) {
        // Fifty numbers at a twenty-fifth each need about twice the atlas, so room must be
        // reclaimed without spoiling the buttons on show.
        Find<UILabel>("Counter")->SetText(std::to_string(count));
        ASSERT_TRUE(Picture().pixels == before.pixels) << count;
    }
}

}  // namespace
