/*
 * Enters each created player in one system, which every frame drops the players that are gone and
 * advances the live ones.
 */
#include "engine/animation/animated.h"

#include "engine/system.h"

namespace {

class AnimationSystem final : public System {
public:
    void Add(Ref<Animated> player) { _players.push_back(player); }

    void Update() override {
        std::erase_if(_players, [](Ref<Animated> player) { return !player; });
        // A clip's call may create more players; they begin with the next frame.
        const size_t count = _players.size();
        for (size_t index = 0; index < count; ++index) {
            // Looked up anew on each turn, since an earlier player's call may destroy this one or
            // make the vector grow.
            Animated* player = _players[index].TryGet();
            if (player && player->IsLive()) player->Guarded([&] { player->Advance(Time::Delta()); });
        }
    }

private:
    std::vector<Ref<Animated>> _players;
};

REGISTER_SYSTEM(AnimationSystem, SystemOrder::Animation)

}  // namespace

void Animated::Created() {
    PerRun<AnimationSystem>().Add(this);
}
