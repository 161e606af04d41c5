#pragma once

#include "engine/scene/component.h"

/// The prize room. It has no chests yet, and hands straight back to the clear screen.
class PrizeBoxManager final : public Component {
public:
    void Show();
};
