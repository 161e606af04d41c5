/*
 * Gives a sound player its pool of sources, its clips keyed by name, and mute flags that follow
 * the user's settings. Init fills the pool and the dictionary, so before it has run there is no
 * source to play on and FindClip returns null. Changes of the settings go through the virtual
 * setters, so that a derived player can act on them.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/names.h"
#include "framework/saving/user_data.h"
#include "framework/singleton_component.h"

/// What the two players share: a pool of sources, the clips of one folder by name, and the mute settings.
template <class T>
class AudioManager : public SingletonComponent<T> {
public:
    virtual bool IsBGM() const = 0;
    virtual void SetIsMute(bool isMute) { _isMute = isMute; }
    virtual void SetIsMuteSE(bool isMute) {
        _isMuteSE = isMute;
        // Stages have sources of their own.
        AudioSource::MuteEffects(isMute);
    }

    virtual void ChangePitch(float pitch) {
        if (pitch == _pitch) return;
        _pitch = pitch;
        for (const Ref<AudioSource> source : _audioSourceList) source->SetPitch(pitch);
    }

    void FirstActive() override {
        // Set directly, so that this line does not run a derived SetIsMute, which may start or
        // stop music. The effects flag does go through its setter, because sources outside this
        // pool have to be muted too.
        _isMute = UserData::IsMute();
        SetIsMuteSE(UserData::IsMuteSE());
        this->Listen(UserData::OnChangeMuteSetting, [this](bool isMute) { SetIsMute(isMute); });
        this->Listen(UserData::OnChangeMuteSESetting, [this](bool isMute) { SetIsMuteSE(isMute); });
    }

protected:
    AudioManager(std::string audioDirectoryPath, int audioSourceNum, bool isLoop)
        : _audioDirectoryPath(std::move(audioDirectoryPath)), _audioSourceNum(audioSourceNum), _isLoop(isLoop) {}

    void Init() override {
        const Ref<SceneObject> object = this->Object();
        // Added only if the object has none, so that two managers can share an object.
        if (!object->Get<AudioListener>()) object->Add<AudioListener>();
        for (int count = 0; count < _audioSourceNum; ++count) {
            const Ref<AudioSource> source = _audioSourceList.emplace_back(object->Add<AudioSource>());
            source->SetVolume(_volumeDefult);
            source->SetLoop(_isLoop);
        }
        // If two clips bear the same name, the one that comes later in the folder's list replaces
        // the earlier.
        for (const auto& clip : AudioClip::LoadAll(_audioDirectoryPath)) _audoClipDic[clip->Name()] = clip;
    }

    /// Null if the folder has no such clip.
    std::shared_ptr<const AudioClip> FindClip(std::string_view name) const {
        const auto found = _audoClipDic.find(name);
        return found == _audoClipDic.end() ? nullptr : found->second;
    }

    std::vector<Ref<AudioSource>> _audioSourceList;
    // Given to each source in Init. A derived player can change it and come back to it after a
    // fade.
    float _volumeDefult = 1;
    bool _isMute = false;
    bool _isMuteSE = false;

private:
    std::string _audioDirectoryPath;
    int _audioSourceNum;
    bool _isLoop;
    float _pitch = 1;
    // The transparent comparison lets FindClip search by a string_view without building a string.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _audoClipDic;
};
