#pragma once

#include "engine/scene/component.h"

/// Passes the outcome of a rewarded video on to whoever listens on this object.
class RewardVideoListener final : public Component {
public:
    enum class RewardType { None };

    void OnReward(bool isComplete) { Reward(isComplete); }

    Event<bool> Reward;
    RewardType TypeReward = RewardType::None;
    FIELDS(TypeReward)
    CALLS(OnReward)
};

/// The same for an interstitial.
class InterstitialListener final : public Component {
public:
    void OnInter(bool isComplete) { Inter(isComplete); }

    Event<bool> Inter;
    CALLS(OnInter)
};
