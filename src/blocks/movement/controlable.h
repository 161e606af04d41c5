#pragma once

/// Something that moves its object, and that a death or a trigger can switch off.
class IControlable {
public:
    virtual void Enable(bool enable) = 0;

protected:
    ~IControlable() = default;
};
