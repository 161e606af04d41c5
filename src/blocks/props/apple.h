#pragma once

#include "blocks/props/wheel_barrow.h"

/// Lies still until the wheelbarrow breaks, and then spills.
class Apple final : public Component, public IListener {
public:
    void CatchMessage(const Data& param) override;

private:
    void FirstActive() override;
};
