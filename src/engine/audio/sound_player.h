#pragma once

#include "engine/audio/audio_source.h"

/// A sound that needs no source of its own. It plays to its end even if what made it is hidden or destroyed.
class SoundPlayer final : public Component {
public:
    /// `sound` is a clip's path. The position only places its object: every sound is the same in both ears.
    static void PlayOnce(std::string_view sound, Vec3 position);

private:
    void LateFrame() override;
};
