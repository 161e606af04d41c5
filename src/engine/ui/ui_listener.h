#pragma once

/// Implemented by components that want to hear of presses on the touch area of their object. Only enabled ones do.
class UIListener {
public:
    virtual void OnPress(bool /*pressed*/) {}
    /// Pressed and released on the area, with no scrolling in between. Not sent while the object's button is disabled.
    virtual void OnClick() {}

protected:
    ~UIListener() = default;
};
