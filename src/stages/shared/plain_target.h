#pragma once

#include "blocks/characters/marked_character.h"

/// The base of targets that are no `Enermy`. They have its marker and its ways to end a stage, but a death only
/// freezes them: no ragdoll, no event and no cry.
class PlainTarget : public MarkedCharacter {
public:
    virtual void GameClear() = 0;
    void GameOver();
    /// Collapses, and dies by `GameClear` 1.2 s later.
    void DeadAnimation();

protected:
    void FirstActive() override;

    /// Whether this is on the plain killing layer, and he can still die.
    bool IsStruckBy(Ref<Collider> other) const;

private:
    CALLS(GameClear, GameOver, DeadAnimation)
};
