#pragma once

#include "core/singleton.h"

/// While it is there, targets keep their bodies as the template has them, and things burst into more pieces.
class Stage51Singleton final : public Singleton<Stage51Singleton> {
    void FirstActive() override;
};
