#pragma once

#include "engine/scene/component.h"

/// The hint box. It has no content yet, and hands straight back to the clear screen.
class HintBoxManager final : public Component {
public:
    void Show();
};
