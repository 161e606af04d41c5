#pragma once

#include "blocks/movement/path_follow.h"
#include "stages/script.h"

/// The base of the stages in which a shark takes a man in the water: it leaves its round for a hiding spot below,
/// comes up under him along its attack path, and carries him off in its jaws.
class SharkHunt : public Component {
protected:
    /// Off its round, it turns to the hiding spot and reaches it in a second.
    void SharkDives() {
        SharkSwim->Enable(false);
        const Vec3 hide = HideSpot->Position();
        Tween().Sequence().Append(Tween().LookAt(Shark, hide, 1, Shark->Up())).Join(Tween().Move(Shark, hide, 1));
    }

    void SharkRises() {
        SharkAttack->Enable(true);
        SharkAttack->Active();
    }

    /// The man dies in its jaws.
    void SharkTakes() {
        Enemy->SetPosition(SharkMouth->Position());
        Enemy->SetParent(SharkMouth);
        Enemy->Get<Enermy>()->GameClear(false);
        // Limp, he would slide out of the jaws and sink: the shark keeps him, and carries him wherever it goes.
        SetKinematic(BodiesOf(Enemy), true);
    }

    /// The man in the water, whose object carries the `Enermy`.
    Ref<SceneObject> Enemy;

private:
    Ref<SceneObject> Shark;
    Ref<SceneObject> SharkMouth;
    Ref<PathFollow> SharkSwim;
    Ref<PathFollow> SharkAttack;
    Ref<SceneObject> HideSpot;
    FIELDS(Enemy, Shark, SharkMouth, SharkSwim, SharkAttack, HideSpot)
};
