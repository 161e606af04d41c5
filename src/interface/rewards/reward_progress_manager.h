#pragma once

#include "engine/scene/component.h"

/// The offer of a full reward meter. It offers nothing yet, and hands straight back to the clear screen.
class RewardProgressManager final : public Component {
public:
    void Show();
};
