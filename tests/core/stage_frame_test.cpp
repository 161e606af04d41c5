/*
 * Checks what stages are framed and built with: the camera must fit a given rectangle on different
 * screens, and the scenery settings must put the ground where their parameters say. Each case
 * reloads the scene and places a short piece of YAML, then measures the result through the camera
 * or with a ray.
 */
#include "engine/physics/physics.h"
#include "engine/visual/camera.h"
#include "support/engine_test.h"

namespace {

using StageFrameTest = EngineTest;

TEST_F(StageFrameTest, TheFramedRectangleShowsBelowTheDisplayOnEveryScreenShape) {
    for (const Vec2 size : {Vec2(10, 13), Vec2(26, 10), Vec2(8, 30)}) {
        Reload();
        Place("Camera: {}");
        Place(fmt::format("frame: {{centre: [3, 6], width: {}, height: {}}}", size.x, size.y));
        for (const glm::ivec2 screen : {glm::ivec2(750, 1000), glm::ivec2(750, 1334), glm::ivec2(750, 1750)}) {
            // The camera and the frame stay in place while the screen changes, so the fit has to
            // follow a resize without a reload.
            Screen::Resize(screen.x, screen.y);
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec2 share =
                    Vec2(Camera::Main()->WorldToScreen({Vec2(3, 6) + corner * size / 2.0f, 0})) / Screen::Size();
                // A value equals its clamped self only if it was already in range. Corners may use
                // the full width but must keep between 8 and 86 percent of the height.
                EXPECT_EQ(share, glm::clamp(share, Vec2(0, 0.08f), Vec2(1, 0.86f)))
                    << size.x << " wide on " << screen.y << ": " << share.x << ", " << share.y;
            }
        }
    }
}

TEST_F(StageFrameTest, EverySettingHasTheGroundThatItsParametersAskFor) {
    // The ray starts at y 10 and goes straight down. Rounding hides small unevenness of the
    // surface, and -99 stands for no ground at all.
    const auto groundAt = [](float x) {
        const auto hit = Physics::Raycast({{x, 10, 0}, -kUp}, 100, LayerMask::All());
        return hit ? std::round(hit->point.y) : -99;
    };
    const std::tuple<const char*, float, float> cases[] = {{"", 0, 0},
                                                           {", at: [0, -2]", -2, -2},
                                                           {", gap: [-1, 2], depth: 4, water: true", -4, 0},
                                                           {", ground: false", -99, -99}};
    const std::vector<std::string> settings = Resources::List("kit/settings");
    // Without this check an empty list would let the loop pass untested.
    ASSERT_FALSE(settings.empty());
    for (const std::string& path : settings) {
        for (const auto& [parameters, inMiddle, atSide] : cases) {
            Reload();
            Place(fmt::format("setting: {{use: {}{}}}", path.substr(path.rfind('/') + 1), parameters));
            EXPECT_EQ(groundAt(0.5f), inMiddle) << path << parameters;
            EXPECT_EQ(groundAt(-5), atSide) << path << parameters;
        }
    }
}

}  // namespace
