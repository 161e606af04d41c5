#pragma once

#include "stages/script.h"

/// A bomb that goes off on anything with "BombExp" in its name, and says where in the world. Its own blast kills
/// nobody: its stage decides what the blast reaches. Each kind, `Self`, has an event of its own.
template <class Self>
class MarkedBomb : public Component {
public:
    static inline Event<Vec3> OnBombExplosive;

private:
    void CollisionEnter(const Collision& hit) override {
        if (!hit.object->NameContains("BombExp")) return;
        const Vec3 place = Object()->Position();
        OnBombExplosive(place);
        PlayBlastSound();
        SpawnHarmlessBlast(place, Object()->Parent());
        Hide(Object());
    }
};
