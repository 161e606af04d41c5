/*
 * Turns queued pointer events into one state for each frame. Events wait in a per-run queue until
 * TakeInput, early in the frame, folds them into the fields that the getters read.
 */
#include "engine/device/input.h"

#include <deque>

#include "engine/system.h"

namespace {

class InputSystem final : public System {
public:
    enum class Action { Press, Move, Release };

    void TakeInput() override {
        pressed = released = false;
        // Stops at a press or a release that counts, so a press, move and release queued together
        // show as Pressed in one frame and Released in the next.
        while (!queue.empty() && !pressed && !released) {
            const auto [action, point] = queue.front();
            queue.pop_front();
            position = point;
            pressed = action == Action::Press;
            // A release with nothing held only moves the position, and the loop goes on.
            released = action == Action::Release && held;
            held = pressed || (held && !released);
        }
    }

    std::deque<std::pair<Action, Vec2>> queue;
    Vec2 position{};
    std::optional<Vec2> secondFinger;
    bool pressed = false;
    bool released = false;
    bool held = false;
};

REGISTER_SYSTEM(InputSystem, SystemOrder::Input)

}  // namespace

bool Input::Pressed() {
    return PerRun<InputSystem>().pressed;
}

bool Input::Released() {
    return PerRun<InputSystem>().released;
}

bool Input::Held() {
    return PerRun<InputSystem>().held;
}

Vec2 Input::Position() {
    return PerRun<InputSystem>().position;
}

std::optional<Vec2> Input::SecondFinger() {
    return PerRun<InputSystem>().secondFinger;
}

void Input::SetSecondFinger(std::optional<Vec2> point) {
    // This bypasses the queue and shows at once.
    PerRun<InputSystem>().secondFinger = point;
}

void Input::QueuePress(Vec2 point) {
    PerRun<InputSystem>().queue.emplace_back(InputSystem::Action::Press, point);
}

void Input::QueueMove(Vec2 point) {
    PerRun<InputSystem>().queue.emplace_back(InputSystem::Action::Move, point);
}

void Input::QueueRelease(Vec2 point) {
    PerRun<InputSystem>().queue.emplace_back(InputSystem::Action::Release, point);
}
