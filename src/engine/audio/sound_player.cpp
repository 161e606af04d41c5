/*
 * Builds an object whose player destroys it once its source no longer plays, which is at the first
 * LateFrame if a missing clip or muted effects kept it from starting.
 */
#include "engine/audio/sound_player.h"

void SoundPlayer::PlayOnce(std::string_view sound, Vec3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Sound");
    object->SetPosition(position);
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->SetClip(AudioClip::Load(sound));
    source->Play();
    object->Add<SoundPlayer>();
}

void SoundPlayer::LateFrame() {
    if (!Get<AudioSource>()->IsPlaying()) Destroy(Object());
}
