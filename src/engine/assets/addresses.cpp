/*
 * Looks up and loads templates behind a delay of `kAnswerFrames`. `Load` returns at once with a
 * shared `State`, which a deferred job later fills, marks as done and uses to run the callbacks
 * that waited; a callback that comes after that is deferred by itself.
 */
#include "engine/assets/addresses.h"

#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace {

constexpr int kAnswerFrames = 1;

std::string PathOf(std::string_view address) {
    return fmt::format("stages/{}", address);
}

}  // namespace

struct TemplateLoad::State {
    bool released = false;
    bool done = false;
    Template result;
    std::vector<std::function<void()>> waiting;
};

bool TemplateLoad::IsValid() const {
    return _state && !_state->released;
}

bool TemplateLoad::IsDone() const {
    return IsValid() && _state->done;
}

Template TemplateLoad::Result() const {
    return IsValid() ? _state->result : Template();
}

void TemplateLoad::WhenDone(Ref<Component> owner, std::function<void(Template)> callback) const {
    if (!IsValid()) return;
    if (!IsDone()) {
        // A plain pointer, because the state owns this callback and a shared one would keep the
        // state alive through itself.
        _state->waiting.push_back([owner, callback, state = _state.get()] {
            if (owner) owner->Guarded([&] { callback(state->result); });
        });
        return;
    }
    Engine::Defer(0, owner, [callback, result = Result()] { callback(result); });
}

void TemplateLoad::Release() {
    // Written into the shared state, so the other copies turn invalid too and the waiting
    // callbacks are dropped.
    if (_state) *_state = {.released = true};
    _state.reset();
}

void Addresses::Locate(std::string_view address, Ref<Component> owner, std::function<void(bool found)> answer) {
    Engine::Defer(kAnswerFrames, owner,
                  [path = PathOf(address), answer = std::move(answer)] { answer(Resources::Exists(path)); });
}

TemplateLoad Addresses::Load(std::string_view address) {
    TemplateLoad load;
    load._state = std::make_shared<TemplateLoad::State>();
    Engine::Defer(kAnswerFrames, [path = PathOf(address), state = load._state] {
        if (state->released) return;
        if (Resources::Exists(path)) state->result = Resources::LoadTemplate(path);
        state->done = true;
        // The list is moved out first, since a callback may call `Release`, which would clear it
        // in the middle of the loop.
        for (const auto& callback : std::exchange(state->waiting, {})) callback();
    });
    return load;
}
