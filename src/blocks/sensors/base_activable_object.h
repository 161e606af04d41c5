#pragma once

#include "engine/scene/component.h"

/// The base of what starts to work at the first tap. An override of `Enabled` calls this one, or never starts.
class BaseActivableObject : public Component {
public:
    virtual void Activate() { _active = true; }

protected:
    void Enabled() override;

    bool _active = false;
};
