// Sound through the page's Web Audio. Browsers let a page make sound only after the player has
// touched it, so the audio context is made on the first touch, click or key; effects played
// before that are skipped and the music starts then. The synthesized clips are made a few a
// frame after start-up, short effects first, so the first frame never waits for the music; an
// effect played before it is made is skipped, the music starts as soon as it is made.
#pragma once

#include <utility>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace vo {

class WebAudio : public AudioBackend {
  public:
    WebAudio();

    void PlayOneShot(const ClipInfo& clip, int id, float volume) override;
    void PlayMusic(const ClipInfo& clip, int id, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PauseAll(bool paused) override;
    void Prepare(const std::vector<std::pair<int, const ClipInfo*>>& clips) override;
    // Once a frame: makes the next clip waiting to be made, within a small time budget.
    void Pump();
    size_t waiting() const { return queue_.size(); }

  private:
    bool Make(const ClipInfo& clip, int id);
    bool Made(int id) const { return id >= 0 && size_t(id) < made_.size() && made_[size_t(id)]; }

    std::vector<std::pair<int, ClipInfo>> queue_;  // copies: the registry may grow meanwhile
    std::vector<bool> made_;
    std::vector<float> samples_;
    int frames_ = 0;
};

}  // namespace vo
