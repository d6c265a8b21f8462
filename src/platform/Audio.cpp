/*
 * Keeps the world's table of clips and forwards playback to the back end, if there is one. A
 * clip's id is its index in that table, and unknown ids are ignored on playing. AudioSource adds
 * volume and mute per object, and sends its own clip either to the single music track or out as a
 * one-shot.
 */
#include "platform/Audio.h"

#include "platform/World.h"

namespace vo {

AudioClip AudioSystem::Register(std::string name, float seconds,
                                std::function<void(std::vector<float>&)> synth, int sampleRate,
                                std::function<std::unique_ptr<SampleStream>()> stream) {
    // Registering a known name replaces the entry in place, so AudioClip handles already given out
    // keep their id and refer to the new sound.
    if (auto it = byName_.find(name); it != byName_.end()) {
        clips_[static_cast<size_t>(it->second)] = {name, sampleRate, seconds, std::move(synth),
                                                   std::move(stream)};
        return {it->second};
    }
    const int id = static_cast<int>(clips_.size());
    clips_.push_back({name, sampleRate, seconds, std::move(synth), std::move(stream)});
    // The name may be moved only here, since the entry above needed its own copy.
    byName_[std::move(name)] = id;
    return {id};
}

AudioClip AudioSystem::Find(std::string_view name) const {
    if (auto it = byName_.find(std::string(name)); it != byName_.end()) return {it->second};
    return {};
}

const ClipInfo* AudioSystem::Info(AudioClip c) const {
    if (c.id < 0 || static_cast<size_t>(c.id) >= clips_.size()) return nullptr;
    return &clips_[static_cast<size_t>(c.id)];
}

void AudioSystem::PlayOneShot(AudioClip c, float volume) {
    const ClipInfo* info = Info(c);
    if (!info) return;
    // At 256 names the oldest 128 go, so the list holds 129 after this call's name is added.
    if (played.size() >= 256) played.erase(played.begin(), played.begin() + 128);
    played.push_back(info->name);
    if (backend && volume > 0) backend->PlayOneShot(*info, c.id, volume);
}

void AudioSystem::PlayMusic(AudioClip c, float volume, bool loop) {
    const ClipInfo* info = Info(c);
    if (!info) return;
    currentMusic = info->name;
    if (backend) backend->PlayMusic(*info, c.id, volume, loop);
}

void AudioSystem::StopMusic() {
    currentMusic.clear();
    if (backend) backend->StopMusic();
}

void AudioSystem::SetMusicVolume(float v) {
    if (backend) backend->SetMusicVolume(v);
}

void AudioSystem::PrepareAll() {
    if (!backend) return;
    std::vector<std::pair<int, const ClipInfo*>> all;
    // The pointers lead into clips_, so a later Register that grows the vector can invalidate
    // them.
    for (size_t i = 0; i < clips_.size(); ++i)
        all.emplace_back(static_cast<int>(i), &clips_[i]);
    backend->Prepare(all);
}

void AudioSystem::PauseAll(bool paused) {
    if (backend) backend->PauseAll(paused);
}

void AudioSource::PlayOneShot(AudioClip c, float volumeScale) {
    if (mute) return;
    world().audio.PlayOneShot(c, volume * volumeScale);
}

void AudioSource::Play() {
    playing_ = true;
    if (isMusic) {
        // A muted music source stops the world's track, whichever source started it.
        if (mute) {
            world().audio.StopMusic();
            return;
        }
        world().audio.PlayMusic(clip, volume, loop);
    } else if (!mute) {
        world().audio.PlayOneShot(clip, volume);
    }
}

void AudioSource::Stop() {
    // The playing_ test keeps a source that was never started from silencing another's music.
    if (playing_ && isMusic) world().audio.StopMusic();
    playing_ = false;
}

void AudioSource::OnDisable() {
    if (isMusic && playing_) Stop();
}

}  // namespace vo
