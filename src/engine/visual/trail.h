#pragma once

#include "engine/scene/tintable.h"
#include "engine/visual/visual.h"

/// A glowing streak that tapers and fades behind its moving object.
class Trail final : public Visual, public Tintable {
public:
    /// Forgets the way so far, so that a jump leaves no streak.
    void Clear() { _marks.clear(); }

    Color Tint() const override { return _color; }
    void SetTint(Color color) override { _color = color; }

    void LateFrame() override;
    void Disabled() override { Clear(); }
    void Draw(DrawList& list) const override;

private:
    struct Mark {
        Vec3 position{};
        double time = 0;
    };

    float _seconds = 0.3f;
    float _width = 0.2f;
    Color _color;
    FIELDS(_seconds, _width, _color)
    CALLS(Clear)

    /// Oldest first.
    std::vector<Mark> _marks;
};
