/*
 * Advances the top-level timelines once per update, then drops those that have ended or that a
 * sequence has taken over.
 */
#include "engine/tween/tween_runner.h"

std::vector<std::shared_ptr<Timeline>> TweenRunner::Select(const std::function<bool(const Timeline&)>& matches) const {
    std::vector<std::shared_ptr<Timeline>> selected;
    for (const auto& timeline : _timelines) {
        // The filter is asked last, so it sees live, top-level timelines only.
        if (!timeline->nested && !timeline->HasEnded() && matches(*timeline)) selected.push_back(timeline);
    }
    return selected;
}

void TweenRunner::Update() {
    // Tweens that callbacks make now wait for the next update.
    const size_t count = _timelines.size();
    // Goes by index because a callback may add a tween, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        if (!_timelines[i]->nested) _timelines[i]->Advance();
    }
    Sweep();
}

void TweenRunner::SceneUnloaded(SceneId scene) {
    for (const auto& timeline : _timelines) {
        if (timeline->Scene() == scene) timeline->End();
    }
    Sweep();
}

void TweenRunner::Sweep() {
    std::erase_if(_timelines, [](const auto& timeline) { return timeline->nested || timeline->HasEnded(); });
}

REGISTER_SYSTEM(TweenRunner, SystemOrder::Tweens)
