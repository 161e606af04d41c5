#pragma once

#include "stages/script.h"

/// The base of characters who walk a route in legs, each with its path, speed, pose and pause.
/// It sits beside an `ObjectMovement` and an animator.
class LegWalker : public Component {
protected:
    /// An override calls this one.
    void Enabled() override;
    /// The end of leg `_step`.
    virtual void MovementComp_MoveDone() = 0;

    /// Makes it the current leg, strikes its pose and sets off. Past the last leg he stays where he is.
    void StartLeg(int leg);
    bool IsOnLastLeg() const { return _step + 1 >= static_cast<int>(_listPath.size()); }
    /// The pause after the current leg; none if the list is too short.
    float PauseAfterLeg() const;
    Ref<ObjectMovement> Mover() const { return Get<ObjectMovement>(); }

    /// The children of each are a leg's points.
    List<Ref<SceneObject>> _listPath;
    List<float> _listSpeed;
    List<float> _listDelay;
    List<int> _listAnim;
    int _step = 0;

private:
    FIELDS(_listPath, _listSpeed, _listDelay, _listAnim)
};
