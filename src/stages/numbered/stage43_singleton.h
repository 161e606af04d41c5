#pragma once

#include "core/singleton.h"

/// While it is there, fragments are smaller.
class Stage43Singleton final : public Singleton<Stage43Singleton> {
    void OnAwake() override;
};
