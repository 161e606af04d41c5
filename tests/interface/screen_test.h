#pragma once

#include <gmock/gmock.h>

#include "engine/time/time.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_touch_area.h"
#include "support/game_test.h"

/// The game with the same small stage at every position, and ways to read its screens.
class ScreenTest : public GameTest {
protected:
    static constexpr char kLevers[] = R"(
        frame: {centre: [0, 5], width: 14}
        objects:
          - {repeat: 3, name: "Lever${i}", at: [$i * 4 - 4, 4], BoxCollider: {size: 2, centre: [0, 1]}, SwitchObject: {}}
    )";

    /// Puts the levers, with `more` keys, at that position and the next, and boots.
    void Open(int position, std::string_view more = "hints: [Lever0]") {
        const std::string stage = fmt::format("{}    {}", kLevers, more);
        ProvideStage(position + 1, stage);
        BootStage(stage, position);
        RunSeconds(0.5f);
    }

    /// The same, up to the moment when the heads-up display has come to rest.
    void Play(int position, std::string_view more = "hints: [Lever0]") {
        Open(position, more);
        StartTap();
        RunSeconds(1);
    }

    /// Does that, and expects a new attempt at the position to come of it.
    void ExpectAttemptAt(int position, const std::function<void()>& cause) {
        const Ref<GameManager> old = Manager();
        cause();
        ASSERT_TRUE(RunUntilReloaded(old));
        RunSeconds(0.5f);
        EXPECT_EQ(CommonDefine::CurrentStage(), position);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(CanClick("StartOverlay"));
    }

    static bool CanClick(std::string_view name) { return UIInput::CanClick(Find(name)); }
    static Vec2 MiddleOf(std::string_view name) { return Find<UITouchArea>(name)->ScreenRect().Centre(); }
    static std::string TextOf(std::string_view name) { return Find<UILabel>(name)->Text(); }
};
