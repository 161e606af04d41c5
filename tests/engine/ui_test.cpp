/*
 * Puts small interfaces on screen and checks what is hit, pressed, clicked, scrolled or drawn. An
 * interface is written as template text and placed under a UIRoot; where input matters, presses,
 * moves and releases are queued and frames run so that they take effect. Results are read from
 * UIInput, from positions and rects, or from a PressDiary, whose lines are taken out by Heard so
 * that the next check sees only newer ones.
 */
#include <gmock/gmock.h>

#include "engine/device/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_touch_area.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Half of 750 by 1334, the screen size at which one interface unit is one pixel.
const Vec2 kMiddle{375, 667};

/// Writes down what its touch area is told.
class PressDiary final : public Component, public UIListener {
public:
    // Leaves the diary empty, so lines already checked never turn up in a later check.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    void OnPress(bool pressed) override { _lines.push_back(pressed ? "press" : "release"); }
    void OnClick() override { _lines.push_back("click"); }

    std::vector<std::string> _lines;
};

// Lets the templates below attach the diary by its name, as in "PressDiary: {}".
REGISTER_COMPONENT(PressDiary)

class UITest : public EngineTest {
protected:
    // The doubled braces are fmt's escape for single ones; only the brackets receive the objects.
    // The frame that follows gives the interface a chance to update before a test looks at it.
    void PlaceInterface(std::string_view objects) {
        Place(fmt::format("{{UIRoot: {{}}, objects: [{}]}}", objects));
        RunFrames(1);
    }

    // Spreads the way over ten frames, so the interface sees a moving finger and not a jump. The
    // last move already lies on the release point, and the second afterwards leaves time for a
    // scroll view to settle.
    void Drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        Input::QueuePress(from);
        RunFrames(1);
        for (int step = 1; step <= kSteps; ++step) {
            // Without the cast, step / kSteps would be an integer division and give 0 until the
            // last step.
            Input::QueueMove(glm::mix(from, to, static_cast<float>(step) / kSteps));
            RunFrames(1);
        }
        Input::QueueRelease(to);
        RunSeconds(1);
    }

    static std::vector<std::string> Heard(std::string_view name) { return Find<PressDiary>(name)->Take(); }
};

TEST_F(UITest, AnchoredAreasKeepToTheirCornerOnEveryScreenShape) {
    PlaceInterface(
        R"({UIAnchor: {side: top_right}, objects: [{name: Corner, at: [-100, -60], UITouchArea: {size: 80}}]})");
    const struct {
        Vec2 screen;
        // The smaller of width / 750 and height / 1334. For 500 by 667 these are 0.67 and 0.5, so
        // 0.5 counts; for 1500 by 3500 they are 2 and 2.62, so 2 counts.
        float pixelsPerUnit;
    } shapes[] = {{{750, 1334}, 1}, {{500, 667}, 0.5f}, {{1500, 3500}, 2}};
    for (const auto& [screen, pixelsPerUnit] : shapes) {
        Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // On the 500 by 667 screen the offset of 100 and 60 units shrinks to 50 and 30 pixels,
        // which puts the centre at (450, 637).
        const Vec3 expected(screen - Vec2(100, 60) * pixelsPerUnit, 0);
        const UIRect rect = Find<UITouchArea>("Corner")->ScreenRect();
        EXPECT_TRUE(Near({rect.Centre(), 0}, expected, 0.01f));
        EXPECT_NEAR(rect.Size().x, 80 * pixelsPerUnit, 0.01f);
        EXPECT_TRUE(Near(UICamera::ScreenToWorld(expected), Find("Corner")->Position()));
    }
}

TEST_F(UITest, APressLandsOnTheTopmostAreaThatCanBeSeen) {
    const struct {
        const char* upper;
        // Only an upper area that should win has a name. A disabled button still takes the press,
        // while a disabled area, an inactive or zero-sized object and a nearly transparent panel
        // let it through. In the last case the panel clips its 400 wide area to 10 to 110 units
        // right of the middle, so the middle is free.
        const char* hit;
    } cases[] = {
        {"{name: Upper, UITouchArea: {size: 50}}", "Upper"},
        {"{name: Upper, UIWidget: {fillWidth: true, fillHeight: true}, at: [300, 0], UITouchArea: {}}", "Upper"},
        {"{name: Upper, UIButton: {enabled: false}, UITouchArea: {size: 50}}", "Upper"},
        {"{UITouchArea: {size: 50, enabled: false}}", "Lower"},
        {"{active: false, UITouchArea: {size: 50}}", "Lower"},
        {"{scale: 0, objects: [{UITouchArea: {size: 50}}]}", "Lower"},
        {"{UIPanel: {color: [paper, 0.01]}, objects: [{UITouchArea: {size: 50}}]}", "Lower"},
        {"{at: [60, 0], UIPanel: {size: 100, clip: true}, objects: [{UITouchArea: {size: 400}}]}", "Lower"},
    };
    for (const auto& [upper, hit] : cases) {
        SCOPED_TRACE(upper);
        // Clears away the previous case, whose areas would otherwise still lie under the tap.
        Reload();
        PlaceInterface(fmt::format("{{name: Lower, UITouchArea: {{size: 200}}}}, {}", upper));
        Tap(kMiddle);
        EXPECT_EQ(UIInput::Selected()->Name(), hit);
    }
    // Lower reaches only 100 units from the middle, so this corner belongs to no area and the
    // selection goes to the fall-through object.
    Tap({5, 5});
    EXPECT_EQ(UIInput::Selected(), UIInput::FallThrough());
}

// Depth outranks age: the cover is placed first, yet its depth of 1 puts it above the root placed
// after it with the default depth.
TEST_F(UITest, ADeeperRootCoversANewerOne) {
    Place("{UIRoot: {depth: 1}, objects: [{name: Cover, UITouchArea: {size: 50}}]}");
    PlaceInterface("{name: Button, UITouchArea: {size: 50}}");
    EXPECT_EQ(UIInput::HitAt(kMiddle), Find("Cover"));
    EXPECT_FALSE(UIInput::CanClick(Find("Button")));
}

TEST_F(UITest, AClickNeedsAnEnabledButtonAndAReleaseOnIt) {
    PlaceInterface(R"(
        {name: Lamp, active: false},
        {name: Button, UITouchArea: {size: 100}, PressDiary: {}, UIButton: {onClick: {on: Lamp, call: SetActive, with: true}}})");
    // The area ends 50 units from the middle, so a release 200 units away is still told to it but
    // makes no click.
    Drag(kMiddle, kMiddle + Vec2(200, 0));
    EXPECT_THAT(Heard("Button"), ElementsAre("press", "release"));

    Find<UIButton>("Button")->SetEnabled(false);
    Tap(kMiddle);
    EXPECT_THAT(Heard("Button"), ElementsAre("press", "release"));
    EXPECT_FALSE(Find("Lamp")->IsShown());

    Find<UIButton>("Button")->SetEnabled(true);
    Tap(kMiddle);
    EXPECT_THAT(Heard("Button"), ElementsAre("press", "release", "click"));
    EXPECT_TRUE(Find("Lamp")->IsShown());
}

// Upper takes the press and is gone before the release. Lower then lies under the finger but never
// had the press, so it must hear neither a release nor a click.
TEST_F(UITest, AnAreaThatGoesAwayWhileHeldIsNotClicked) {
    PlaceInterface("{name: Lower, UITouchArea: {size: 100}, PressDiary: {}}, {name: Upper, UITouchArea: {size: 100}}");
    Input::QueuePress(kMiddle);
    RunFrames(1);
    Destroy(Find("Upper"));
    RunFrames(1);
    Input::QueueRelease(kMiddle);
    RunFrames(1);
    EXPECT_THAT(Heard("Lower"), IsEmpty());
}

TEST_F(UITest, ASwipeTurnsOnePageEvenInAFrozenGameAndClicksNothing) {
    PlaceInterface(R"(
        {UIPanel: {size: 600, clip: true}, objects: [
          {name: Pages, UIScrollView: {snap: true}, UIGrid: {cellSize: 600, pivot: [0, 1]}, objects: [
            {repeat: 3, name: "Page${i}", UITouchArea: {size: 600}, PressDiary: {}}]}]})");
    Time::SetScale(0);
    const struct {
        float swipe;
        // The page expected after the swipe, each starting from the one before. 40 units are too
        // few to turn, 350 turn one page although they are more than half of 600, and swipes
        // beyond the first or last page spring back.
        const char* page;
    } swipes[] = {{200, "Page0"}, {-40, "Page0"}, {-120, "Page1"}, {-350, "Page2"}, {-350, "Page2"}, {120, "Page1"}};
    for (const auto& [swipe, page] : swipes) {
        SCOPED_TRACE(swipe);
        // Looked up before the drag, because another page may lie in the middle afterwards.
        const Ref<SceneObject> pressed = UIInput::HitAt(kMiddle);
        Drag(kMiddle, kMiddle + Vec2(swipe, 0));
        EXPECT_THAT(Heard(pressed->Name()), ElementsAre("press", "release"));
        EXPECT_EQ(Find<UIScrollView>("Pages")->CenteredChild(), Find(page));
        EXPECT_TRUE(Near(Find(page)->Position(), {}));
    }

    // The loop ends on Page1, so a swipe of 250 would go back to Page0 if dragging were still
    // allowed.
    Find<UIScrollView>("Pages")->SetCanDrag(false);
    Drag(kMiddle, kMiddle + Vec2(250, 0));
    EXPECT_TRUE(Near(Find("Page1")->Position(), {}));
}

// Eleven cells in two columns make six rows, so Cell5 sits in the second column of the third row
// and the last row lies 500 below the first. The inset of 150 ends the scrolling at 500 - 150 =
// 350, although the finger moves 600.
TEST_F(UITest, AListStopsShortOfItsLastRow) {
    PlaceInterface(R"(
        {name: List, UIScrollView: {axis: vertical, inset: 150}, UIGrid: {cellSize: 100, columns: 2, pivot: [0, 1]},
         objects: [{repeat: 11, name: "Cell${i}", UITouchArea: {size: 100}}]})");
    EXPECT_TRUE(Near(Find("Cell5")->LocalPosition(), {100, -200, 0}));
    Drag(kMiddle, kMiddle + Vec2(0, 600));
    EXPECT_TRUE(Near(Find("List")->LocalPosition(), {0, 350, 0}));
}

TEST_F(UITest, AProgressBarComesBackFromEmpty) {
    PlaceInterface(
        "{name: Bar, UIProgressBar: {fill: Fill}}, {name: Fill, UIWidget: {size: [200, 20], pivot: [0, 0.5]}}");
    EXPECT_FALSE(Find<UIWidget>("Fill")->IsEnabled());
    Find<UIProgressBar>("Bar")->SetValue(0.25f);
    EXPECT_TRUE(Find<UIWidget>("Fill")->IsEnabled());
    // A quarter of 200 is 50. The pivot at the left edge keeps that edge at 0 while the right one
    // moves, and the new size holds at once, without a frame in between.
    EXPECT_EQ(Find<UIWidget>("Fill")->LocalRect(), (UIRect{{0, -10}, {50, 10}}));
}

TEST_F(UITest, AMissingSpriteIsOneErrorThatNamesItsFile) {
    // A name in a template is checked as it is read; one from code, when it is drawn.
    PlaceInterface("{name: Picture, UISprite: {sprite: pixel}, UITouchArea: {}}");
    Find<UISprite>("Picture")->SetSpriteName("no_such");
    Tap(kMiddle);
    Tap(kMiddle);
    // The list must hold exactly one error, however many frames tried to draw the picture.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sprites/no_such.svg")));
}

}  // namespace
