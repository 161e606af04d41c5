#pragma once

#include "engine/system.h"
#include "engine/tween/timeline.h"

/// Owns the tweens, and advances them in the order in which they were made: of two on one property the later wins.
class TweenRunner final : public System {
public:
    void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }
    /// The live tweens that no sequence drives and that `matches` accepts.
    std::vector<std::shared_ptr<Timeline>> Select(const std::function<bool(const Timeline&)>& matches) const;

    void Update() override;
    void SceneUnloaded(SceneId scene) override;

private:
    void Sweep();

    std::vector<std::shared_ptr<Timeline>> _timelines;
};
