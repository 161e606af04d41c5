/*
 * Checks how labels, cameras and anchored objects fit themselves to the language and to the shape
 * of the screen. Each test walks through its cases: it restarts the engine with the settings of
 * the case, places a small object from a text description, lets time run where needed, and reads
 * the components back.
 */
#include "blocks/movement/controlable.h"
#include "engine/ui/ui_label.h"
#include "engine/visual/camera.h"
#include "interface/screen_test.h"

namespace {

using FittingTest = ScreenTest;

TEST_F(FittingTest, ALabelTakesTheTextSizeAndOffsetOfItsLanguage) {
    // Each language takes its own entry of the two lists, if there is one. Japanese takes the
    // first, size 10 and offset 1, 0. Simplified Chinese takes the second size, 20, but finds no
    // second offset and stays at zero. English finds no entry, so it keeps the label's own 32 and
    // the general offset 0, 5.
    const struct {
        Language language;
        const char* text;
        int fontSize;
        Vec3 position;
        const char* heading;
    } cases[] = {{Language::Japanese, "main", 10, {1, 0, 0}, "STAGE 4"},
                 {Language::ChineseSimplified, "third", 20, {}, "关卡4"},
                 {Language::English, "other", 32, {0, 5, 0}, "STAGE 4"}};
    for (const auto& [language, text, fontSize, position, heading] : cases) {
        Restart({.language = language});
        Open(kPlainPosition);
        const Ref<SceneObject> label = Place(R"(
            UILabel: {fontSize: 32}
            UIMultiLanguage: {valueMain: main, valueThird: third, valueEng: other, offsetPosition: [0, 5],
                              listFontSize: [10, 20], listOffsetPosittion: [[1, 0]]})");
        EXPECT_EQ(label->Get<UILabel>()->Text(), text);
        EXPECT_EQ(label->Get<UILabel>()->FontSize(), fontSize);
        EXPECT_TRUE(Near(label->LocalPosition(), position));
        EXPECT_EQ(TextOf("StageLabel"), heading);
    }
}

TEST_F(FittingTest, OnlyTallScreensWidenCamerasAndLowerAnchors) {
    // At 750 wide, a height of 1460 is a ratio of about 1.95 and changes nothing, while 2001 is
    // about 2.67, which widens 40 degrees to 70 and lowers the anchor by 87.
    for (const auto& [height, fieldOfView, drop] : {std::tuple{1460, 40.0f, 0.0f}, {2001, 70.0f, 87.0f}}) {
        Restart({.screenWidth = 750, .screenHeight = height});
        const Ref<SceneObject> object = Place(R"(
            {Camera: {fieldOfView: 40}, MultiResolutionCamera: {}, UIAnchor: {},
             MultiResolutionUI: {supportType: RaiseDownForTopAnchor}})");
        RunFrames(1);
        EXPECT_EQ(object->Get<Camera>()->FieldOfView(), fieldOfView);
        EXPECT_TRUE(Near(object->LocalPosition(), {0, -drop, 0}));
    }
}

TEST_F(FittingTest, AVirtualCameraTakesOverFromTheStartOrWhenTold) {
    for (const bool playOnAwake : {true, false}) {
        Restart({.screenWidth = 750, .screenHeight = 1700});
        Open(kPlainPosition);
        const Vec3 lookout{3, 9, -12};
        const Ref<SceneObject> eye = Place(fmt::format(
            "{{at: [3, 9, -12], VirtualCamera: {{}}, VirtualCameraActivation: {{playOnAwake: {}}}}}", playOnAwake));
        RunSeconds(4);
        EXPECT_EQ(Near(Camera::Main()->Object()->Position(), lookout, 0.1f), playOnAwake);
        // The cast finds whichever component can be switched on, so the test needs no name for its
        // type.
        eye->Notify([](Component& part) {
            if (auto* controlable = dynamic_cast<IControlable*>(&part)) controlable->Enable(true);
        });
        RunSeconds(4);
        EXPECT_TRUE(Near(Camera::Main()->Object()->Position(), lookout, 0.1f));
        EXPECT_NEAR(Camera::Main()->FieldOfView(), 70, 0.1f);
    }
}

}  // namespace
