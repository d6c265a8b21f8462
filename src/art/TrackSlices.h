// A looping track written down as a score (Track::Score) and made a slice at a time, with the
// very samples rendering it whole gives: every sample is the sum of the same note samples added
// in the same order, and the echo, warmth and scaling run over them as they do over the whole.
// What those need of the whole track is worked out once, in two passes that keep nothing but a
// delay's worth of samples: the echo's state where the loop comes round (the last delay of the
// dry track and of the echo's first lap round it) and the loudest peak the track is scaled to.
// A pass renders each note once, when the first slice it reaches into is made, and lets it go
// after its last, so a 16-second tune holds about a second of notes instead of all of it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/Synth.h"
#include "platform/Audio.h"

namespace vo::art {

class TrackSlices : public SampleStream {
  public:
    static constexpr long kSlice = 4096;  // samples made at once

    // Streams of the score `make` writes, each from the start; the score is written and its
    // finishing worked out on the first call (from any thread), then shared.
    static std::function<std::unique_ptr<SampleStream>()> Streams(std::function<Track()> make);

    size_t Read(float* out, size_t count) override;

    struct Score;  // the written score and what its finishing needs (TrackSlices.cpp)
    explicit TrackSlices(std::shared_ptr<const Score> score);
    ~TrackSlices() override;

  private:
    class DryNotes;
    class Pass;
    static std::shared_ptr<const Score> Prepare(Track track);
    std::shared_ptr<const Score> score_;
    std::unique_ptr<Pass> pass_;
    std::vector<float> slice_;
    size_t at_ = 0;        // next sample of slice_ to hand out
    bool served_ = false;  // a track served whole has been
};

}  // namespace vo::art
