#pragma once

#include "blocks/characters/farmer.h"
#include "core/singleton.h"

/// Hears from the wheelbarrow when it breaks.
class IListener {
public:
    virtual void CatchMessage(const Data& param) = 0;

protected:
    ~IListener() = default;
};

/// When it is destroyed during play, its farmer runs off and its listeners are told.
class WheelBarrow final : public Singleton<WheelBarrow> {
public:
    void Register(Ref<IListener> listener) { _registers.push_back(listener); }

private:
    void Enabled() override;
    void Destroyed() override;
    void Active() { _active = true; }

    Ref<Farmer> _farmer;
    FIELDS(_farmer)

    bool _active = false;
    std::vector<Ref<IListener>> _registers;
};
