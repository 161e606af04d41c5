#pragma once

#include "engine/scene/component.h"

/// The base of props that act once: at their first collision with an object that has a certain word in its name.
class FirstHit : public Component {
protected:
    explicit FirstHit(std::string_view word) : _word(word) {}

    virtual void Hit(Ref<SceneObject> other) = 0;

private:
    void CollisionEnter(const Collision& collision) final {
        if (collision.object->NameContains(_word) && !std::exchange(_spent, true)) Hit(collision.object);
    }

    std::string _word;
    bool _spent = false;
};
