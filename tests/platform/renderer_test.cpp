/*
 * Draws worlds with the renderer and judges them by what the pixels show. Many tests place objects
 * in a pure colour, then use PixelsOf or MiddleOf, each of which draws anew, to learn how much of
 * it shows and where. Some repeat a scene with one object and with thirty, since instanced copies
 * must look the same. Others count draw calls, read saved photos or collect logged errors.
 */
#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include "blocks/switches/switch_object.h"

#include "engine/visual/camera.h"
#include "engine/visual/photos.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kMagenta{1, 0, 1};

class RendererTest : public GameTest {
protected:
    RendererTest() { Screen::Resize(300, 534); }

    /// Draws, and gives the pixels of about that colour, counted from the picture's top left.
    std::vector<Vec2> PixelsOf(Color color) {
        renderer.Draw();
        const Bitmap picture = renderer.ReadPixels();
        std::vector<Vec2> found;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (Distance(Vec3(picture.At(x, y)) / 255.0f, {color.r, color.g, color.b}) < 0.12f)
                    found.emplace_back(x, y);
            }
        }
        return found;
    }

    // The average position of the colour's pixels, with y counted down. When none is found the
    // check fails but the test goes on with 0 / 0, so later comparisons on the result fail too.
    Vec2 MiddleOf(Color color) {
        const std::vector<Vec2> pixels = PixelsOf(color);
        EXPECT_FALSE(pixels.empty());
        Vec2 sum(0);
        for (const Vec2 pixel : pixels) sum += pixel;
        return sum / static_cast<float>(pixels.size());
    }

    void PlaceCamera() { Place("{at: [0, 0, -20], Camera: {}}"); }

    Renderer renderer;
};

TEST_F(RendererTest, AnObjectUpAndToTheRightShowsThereAndAPressOnItsPixelsHitsIt) {
    PlayStage(R"(
setting: park
frame: {centre: [0, 5], width: 14}
Stage: {}
objects:
  - name: Mark
    at: [4, 9]
    model: [{box: 1, color: "#FF00FF", glow: 1, gloss: 0}]
    BoxCollider: {size: 1}
    SwitchObject: {})");
    const Vec2 pixel = MiddleOf(kMagenta);
    // Mark is 4 right of the frame's centre in a width of 14, so near 0.5 + 4 / 14 = 0.79 of the
    // screen. Upwards, 14 * 534 / 300 = 24.9 units fit, which puts it near 0.34 from the top.
    EXPECT_GT(pixel.x, Screen::Width() * 0.7f);
    EXPECT_LT(pixel.y, Screen::Height() * 0.45f);

    bool hit = false;
    const Ref<SwitchObject> mark = Find<SwitchObject>("Mark");
    mark->Listen(mark->SwitchEvent, [&] { hit = true; });
    // Pictures count rows from the top and taps from the bottom.
    Tap({pixel.x, Screen::Height() - pixel.y});
    EXPECT_TRUE(hit);
}

TEST_F(RendererTest, TheNearSideOfASolidShowsHoweverItIsBatched) {
    // A red ball with a green core: drawn inside out, the core shows.
    const std::string ball =
        "model: [{sphere: 3, color: '#FF0000', glow: 1, gloss: 0}, {sphere: 1, color: '#00FF00', glow: 1, gloss: 0}]";
    // A negative scale on one axis mirrors the mesh and reverses its triangles' winding, so
    // choosing the near side has to allow for it, for one object and for instanced copies alike.
    for (const char* keys : {"repeat: 1", "repeat: 30", "scale: [-1, 1, 1]", "repeat: 30, scale: [1, 1, -1]"}) {
        Reload();
        PlaceCamera();
        Place(fmt::format("objects: [{{{}, {}}}]", keys, ball));
        EXPECT_GT(PixelsOf(kRed).size(), 10000u) << keys;
        EXPECT_THAT(PixelsOf(kGreen), testing::IsEmpty()) << keys;
    }
}

TEST_F(RendererTest, SceneryIsWashedAndOnlyPlayPiecesAreOutlinedHoweverTheyAreBatched) {
    Screen::Resize(480, 854);
    const Color outlineOnRed{0.36f, 0, 0};
    for (const int copies : {1, 30}) {
        for (const std::string layer : {"Default", "Backdrop"}) {
            SCOPED_TRACE(fmt::format("{} on {}", copies, layer));
            Reload();
            PlaceCamera();
            const Ref<SceneObject> air = Place("Environment: {haze: 0, wash: 1, washColor: '#00FF00'}");
            // The red board behind lets outlines be counted as dark red. It stays on Backdrop in
            // every round and must not turn green itself, or the Default rounds would fail below.
            Place("{layer: Backdrop, at: [0, 0, 3], model: [{box: [90, 90, 1], color: '#FF0000', glow: 1, gloss: 0}]}");
            Place(fmt::format("objects: [{{repeat: {}, layer: {}, model: [{{sphere: 2}}]}}]", copies, layer));
            const bool isScenery = layer == "Backdrop";
            EXPECT_EQ(PixelsOf(outlineOnRed).size() < 50, isScenery);
            EXPECT_THAT(PixelsOf(kGreen), testing::IsEmpty());
            // With the Environment at 0 the spheres take no wash; moved to -10, nearer the camera
            // at -20, it washes those on Backdrop.
            air->SetPosition({0, 0, -10});
            EXPECT_EQ(PixelsOf(kGreen).size() > 1000, isScenery);
        }
    }
}

TEST_F(RendererTest, WhatAShotSetsOffHasAnAmberEdgeHoweverItIsBatched) {
    Screen::Resize(750, 1334);
    const auto amberPixels = [this] {
        renderer.Draw();
        const Bitmap picture = renderer.ReadPixels();
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Vec3 pixel = Vec3(picture.At(x, y)) / 255.0f;
                count += pixel.r > 0.8f && pixel.g > 0.45f && pixel.g < 0.85f && pixel.b < 0.35f;
            }
        }
        return count;
    };
    // A switch set by hand counts as much as a piece made shootable, until it takes no more taps. Plain copies are
    // drawn instanced.
    for (const auto& [keys, cued] : {std::pair{"repeat: 1", false},
                                     {"repeat: 30", false},
                                     {"repeat: 30, SwitchObject: {}", true},
                                     {"repeat: 1, TapCue: {}", true},
                                     {"repeat: 1, SwitchObject: {activeTime: 0}", false},
                                     {"repeat: 1, objects: [{model: [{box: 1}]}], SwitchObject: {}", true}}) {
        SCOPED_TRACE(keys);
        Reload();
        PlaceCamera();
        Place(fmt::format("objects: [{{{}, model: [{{sphere: 2, color: '#3050FF', gloss: 0}}]}}]", keys));
        RunFrames(1);
        EXPECT_EQ(amberPixels() > 400, cued) << amberPixels();
    }
}

TEST_F(RendererTest, WorldSpritesAndLabelsReadTheRightWayRound) {
    PlaceCamera();
    // An L is heavy at its bottom left.
    const Ref<SceneObject> label = Place("WorldLabel: {text: L, size: 12, color: '#FF00FF'}");
    // The L pulls the average left of the middle and, as y counts down, to a larger y; mirrored
    // text would fail.
    const Vec2 middle = MiddleOf(kMagenta) - Screen::Size() / 2.0f;
    EXPECT_LT(middle.x, -5);
    EXPECT_GT(middle.y, 5);

    Hide(label);
    // The box reaches from -2.5 to 2.5 in depth and so covers the sprite at 5, which the camera
    // sees from -20.
    Place(
        "objects: [{at: [0, 0, 5], SpriteRenderer: {sprite: pixel, size: 2, color: '#FF00FF'}}, {model: [{box: 5}]}]");
    EXPECT_THAT(PixelsOf(kMagenta), testing::IsEmpty());
    Place("{at: [0, 0, 5], SpriteRenderer: {sprite: pixel, size: 2, color: '#FF00FF', onTop: true}}");
    EXPECT_GT(PixelsOf(kMagenta).size(), 500u);
}

TEST_F(RendererTest, ACamerasTextureShowsUprightInTheInterfaceAndKeepsUpWithItsSubject) {
    Place(R"(
objects:
  - {name: Lens, at: [0, 500, -10], Camera: {targetSize: 128, layers: UI}}
  - {name: Subject, at: [2, 503], layer: UI, model: [{box: 2, color: "#FF00FF", glow: 1, gloss: 0}]}
  - {layer: UI, UIRoot: {}, objects: [{layer: UI, UITexture: {camera: Lens, size: 600}}]})");
    const Vec2 before = MiddleOf(kMagenta) - Screen::Size() / 2.0f;
    EXPECT_GT(before.x, 20);
    EXPECT_LT(before.y, -20);

    // No frame runs after the move, so the next draw itself must take the camera's picture afresh.
    Find("Subject")->SetPosition({-2, 503, 0});
    EXPECT_LT(MiddleOf(kMagenta).x, Screen::Width() / 2 - 20);
}

TEST_F(RendererTest, APhotoIsSavedIntoANewFolderAndShowsOnlyItsOwnBooth) {
    const TemporaryFolder folder;
    const auto photo = [&](const std::string& name) {
        const std::string path = folder.Path() / "new" / (name + ".png");
        Photos::Request({Find<Camera>("Lens"), path});
        // The file is read straight after this, so the draw must have carried out the request and
        // made the missing folder.
        renderer.Draw();
        std::ostringstream bytes;
        bytes << std::ifstream(path).rdbuf();
        return bytes.str();
    };
    Place("objects: [{name: Lens, at: [0, 0, -5], Camera: {targetSize: 32}}, {name: Subject, model: [{box: 1}]}]");
    const std::string alone = photo("alone");
    // The stranger stands on the Subject's own spot but under another root, so distance cannot be
    // what keeps it out of the photo.
    Place("model: [{box: 3}]");
    EXPECT_TRUE(photo("beside_a_stranger") == alone);
    // Guards against photos that match because both are blank.
    Hide(Find("Subject"));
    EXPECT_TRUE(photo("empty") != alone);
}

TEST_F(RendererTest, TheBlurSoftensEdgesAndMovesNothing) {
    PlaceCamera();
    // Off centre on both axes, so a picture flipped by the blur would shift its middle.
    Place("{at: [1, 2], model: [{box: [8, 8, 1], gloss: 0, color: '#FF00FF', glow: 1}]}");
    const size_t sharp = PixelsOf(kMagenta).size();
    const Vec2 middle = MiddleOf(kMagenta);
    Camera::Main()->SetBlur({});
    // Blurred edges mix with the background and leave the colour's tolerance, so over a tenth of
    // the pixels must go.
    EXPECT_LT(PixelsOf(kMagenta).size(), sharp * 9 / 10);
    EXPECT_LT(glm::distance(MiddleOf(kMagenta), middle), 3);
}

TEST_F(RendererTest, ACrowdedStageWithItsInterfaceStaysWithinTheDrawCallBudget) {
    PlayStage(R"(
setting: street
frame: {width: 20}
Stage: {}
objects:
  - {repeat: 150, at: [$i % 15 - 7, $i / 15], model: [{sphere: 0.3 + $i / 1000}, {box: 0.2, alpha: 0.5}]}
  - {repeat: 6, use: person, at: [$i * 3 - 8, 0, -2]})");
    renderer.Draw();
    EXPECT_GT(renderer.DrawCalls(), 5);
    // 150 objects of two parts make 300 shapes, besides six people, so one call for each shape
    // would overshoot this limit threefold.
    EXPECT_LE(renderer.DrawCalls(), 100);
}

TEST_F(RendererTest, AMissingOrBrokenFileIsOneErrorAndTheRestIsStillDrawn) {
    Resources::Provide("models/torn", "[{box: 1");
    Resources::Provide("models/odd", "[{blob: 1}]");
    PlaceCamera();
    const std::pair<const char*, const char*> cases[] = {
        {"model: models/absent", "models/absent"},
        {"model: models/torn", "models/torn.yaml"},
        {"model: models/odd", "models/odd.yaml"},
    };
    for (const auto& [faulty, file] : cases) {
        const Ref<SceneObject> root = Place(
            fmt::format("objects: [{{repeat: 2, {}}}, {{model: [{{box: 2, color: '#FF00FF', glow: 1}}]}}]", faulty));
        renderer.Draw();
        EXPECT_FALSE(PixelsOf(kMagenta).empty()) << faulty;
        // Two copies ask for the faulty file and the scene is drawn twice, here and in PixelsOf,
        // yet the error may be logged only once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
        // Otherwise this case's magenta box would pass the next case's check.
        Hide(root);
    }
}

}  // namespace
