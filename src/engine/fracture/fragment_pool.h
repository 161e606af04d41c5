#pragma once

#include <deque>

#include "engine/fracture/fracture.h"
#include "engine/fracture/shatter.h"

/// The fragment objects of a scene: those in the air, and hidden ones that wait to be used again.
class FragmentPool {
public:
    /// Shows a shard at `pose` and answers its body, at rest.
    Ref<RigidBody> Launch(const Shard& shard, const Pose& pose, const FractureSettings& settings);
    /// Shrinks the fragments whose time is nearly up, and takes back those whose time is.
    void Age(float seconds);
    void Clear();

private:
    struct Fragment {
        Ref<SceneObject> object;
        /// A child, so that it can shrink without the collider being made anew in each frame.
        Ref<SceneObject> look;
        float secondsLeft = 0;
        /// Over how many of its last seconds it shrinks away.
        float shrinkSeconds = 0;

        /// Scripts may destroy a fragment or a part of it.
        bool IsWhole() const;
    };

    Fragment Take(const FractureSettings& settings);
    void Retire(const Fragment& fragment);

    /// Oldest first.
    std::deque<Fragment> _flying;
    std::vector<Fragment> _idle;
    int _made = 0;
};
