#include "art/TrackSlices.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace vo::art {

struct TrackSlices::Score {
    Track track{0, true};  // scoring: its events and finishing steps
    long n = 1;
    // The finishing, when it is an echo, warmth and a finish at most once each in that order
    // (what the tunes do); any other track is rendered whole into `whole` and served from there.
    bool sliced = false;
    bool echo = false, warm = false, scale = false;
    long delay = 1;
    float feedback = 0, mix = 0, drive = 0, norm = 1, k = 1;
    std::vector<float> dryTail, wetTail;  // the last `delay` samples before the loop comes round
    std::vector<float> whole;
    // Where each event's samples start and at most how many there are.
    std::vector<long> first, most;
};

// The dry track (every note added, before the finishing) over consecutive slices of one pass.
// A note is made sample by sample as the slices reach it, so only the notes sounding in a slice
// are held, and only their oscillators' state; one that runs past the loop's end is made twice,
// its end at the start of the pass and its beginning at the end of it.
class TrackSlices::DryNotes {
  public:
    explicit DryNotes(const Score& s) : s_(s), runs_(s.track.events_.size()) {}

    // Writes the dry samples a .. b - 1 to out; each slice starts where the last one ended.
    void Slice(long a, long b, float* out) {
        std::fill(out, out + (b - a), 0.f);
        const long n = s_.n;
        const auto& events = s_.track.events_;
        for (size_t e = 0; e < events.size(); ++e) {
            const long f = s_.first[e], most = s_.most[e];
            Runs& r = runs_[e];
            // Round past the end: positions 0 .. f + most - n - 1 at the start of the pass.
            if (f + most > n) Add(r.wrapped, r.wrappedDone, e, n - f, 0, f + most - n, a, b, out);
            Add(r.own, r.ownDone, e, 0, f, std::min(f + most, n), a, b, out);
        }
    }

  private:
    struct Run {
        std::unique_ptr<Track::Run> run;
        long at = 0;  // the position its next sample lands on
    };
    struct Runs {
        Run own, wrapped;
        bool ownDone = false, wrappedDone = false;
    };
    // Adds the samples of event `e` that land on [from, to) inside [a, b), its sample `skip`
    // landing on `from`.
    void Add(Run& r, bool& done, size_t e, long skip, long from, long to, long a, long b,
             float* out) {
        if (done || from >= b || to <= a) return;
        if (!r.run) {
            r.run = s_.track.EventRun(s_.track.events_[e]);
            r.at = from;
            float x = 0;
            for (long i = 0; i < skip; ++i)
                if (!r.run->Next(x)) break;
        }
        float x = 0;
        while (r.at < std::min(b, to)) {
            if (!r.run->Next(x)) {
                r.at = to;
                break;
            }
            if (r.at >= a) out[r.at - a] += x;
            ++r.at;
        }
        if (r.at >= to) {
            r.run.reset();
            done = true;
        }
    }
    const Score& s_;
    std::vector<Runs> runs_;
};

// One pass round the loop: the dry notes, the echo from its state at the start, warmth, scale.
class TrackSlices::Pass {
  public:
    // `lap`: 1 for the echo's first lap (no echo state yet), 2 for every pass heard.
    Pass(const Score& s, int lap, bool scaled) : s_(s), dry_(s), scaled_(scaled) {
        if (!s.echo) return;
        dryRing_ = s.dryTail;
        wetRing_ = lap == 1 ? std::vector<float>(static_cast<size_t>(s.delay), 0.f) : s.wetTail;
    }
    bool done() const { return at_ >= s_.n; }
    // The next slice, at most kSlice samples; empty once the pass is round.
    void Next(std::vector<float>& out) {
        const long b = std::min(s_.n, at_ + kSlice);
        out.resize(static_cast<size_t>(std::max(0L, b - at_)));
        if (out.empty()) return;
        dry_.Slice(at_, b, out.data());
        for (float& x : out) {
            float y = x;
            if (s_.echo) {
                // As the whole track's echo: wet[i] = dry[i - d] + feedback * wet[i - d].
                const float wet = dryRing_[head_] + s_.feedback * wetRing_[head_];
                dryRing_[head_] = x;
                wetRing_[head_] = wet;
                head_ = head_ + 1 == dryRing_.size() ? 0 : head_ + 1;
                y = x + wet * s_.mix;
            }
            if (s_.warm) y = std::tanh(y * s_.drive) * s_.norm;
            if (scaled_ && s_.scale) y *= s_.k;
            x = y;
        }
        at_ = b;
    }
    // The echo's last `delay` wet samples, oldest first.
    std::vector<float> WetTail() const {
        std::vector<float> tail(wetRing_.size());
        for (size_t i = 0; i < tail.size(); ++i)
            tail[i] = wetRing_[(head_ + i) % wetRing_.size()];
        return tail;
    }

  private:
    const Score& s_;
    DryNotes dry_;
    bool scaled_;
    long at_ = 0;
    std::vector<float> dryRing_, wetRing_;
    size_t head_ = 0;
};

std::shared_ptr<const TrackSlices::Score> TrackSlices::Prepare(Track track) {
    auto s = std::make_shared<Score>();
    s->n = track.n_;
    const std::vector<Track::Finishing> steps = track.finishing_;
    // Echo, warmth and finish, each at most once and in that order.
    bool fits = track.loop_;
    int last = -1;
    for (const Track::Finishing& f : steps) {
        const int order = static_cast<int>(f.kind);
        if (order <= last) fits = false;
        last = order;
        if (f.kind == Track::Finishing::Echo) {
            s->echo = true;
            s->delay = track.EchoDelay(f.a);
            s->feedback = f.b;
            s->mix = f.c;
        } else if (f.kind == Track::Finishing::Warm) {
            s->warm = f.a > 0;
            s->drive = f.a;
            if (s->warm) s->norm = 1 / std::tanh(f.a);
        }
    }
    if (fits) {
        for (const Track::Event& e : track.events_) {
            const long f = track.Wrapped(std::lround(e.start * Track::kRate));
            const long most =
                e.pluck
                    ? std::lround(e.decay * 1.5f * Track::kRate)
                    : std::min(std::lround((e.gate + e.voice.env.release) * Track::kRate), s->n);
            s->first.push_back(f);
            s->most.push_back(std::max(0L, most));
            if (most > s->n) fits = false;  // a pluck longer than the loop laps itself
        }
    }
    if (!fits) {
        // Played back as written, whole.
        Track whole(static_cast<float>(track.n_) / Track::kRate, track.loop_);
        for (const Track::Event& e : track.events_)
            whole.Lay(whole.EventRun(e));
        for (const Track::Finishing& f : steps) {
            if (f.kind == Track::Finishing::Echo) whole.Echo(f.a, f.b, f.c);
            if (f.kind == Track::Finishing::Warm) whole.Warm(f.a);
            if (f.kind == Track::Finishing::Finish) whole.Finish(f.a);
        }
        s->whole = std::move(whole.samples());
        s->track = std::move(track);
        return s;
    }
    s->track = std::move(track);
    s->sliced = true;
    if (s->echo) {
        // The dry track's end, then the echo's first lap round the whole loop.
        const long d = s->delay;
        s->dryTail.resize(static_cast<size_t>(d));
        DryNotes(*s).Slice(s->n - d, s->n, s->dryTail.data());
        Pass lap(*s, 1, false);
        std::vector<float> slice;
        while (!lap.done())
            lap.Next(slice);
        s->wetTail = lap.WetTail();
    }
    float peak = 0;
    for (const Track::Finishing& f : steps)
        if (f.kind == Track::Finishing::Finish) {
            s->scale = true;
            peak = f.a;
        }
    if (s->scale) {
        // The loudest sample of the finished loop, as Finish finds it.
        float top = 0;
        Pass pass(*s, 2, false);
        std::vector<float> slice;
        while (!pass.done()) {
            pass.Next(slice);
            for (float x : slice)
                top = std::max(top, std::fabs(x));
        }
        if (top > 1e-6f)
            s->k = peak / top;
        else
            s->scale = false;
    }
    return s;
}

TrackSlices::TrackSlices(std::shared_ptr<const Score> score) : score_(std::move(score)) {
    if (score_->sliced) pass_ = std::make_unique<Pass>(*score_, 2, true);
}

TrackSlices::~TrackSlices() = default;

size_t TrackSlices::Read(float* out, size_t count) {
    size_t given = 0;
    while (given < count) {
        if (at_ >= slice_.size()) {
            at_ = 0;
            slice_.clear();
            if (!pass_) {
                // A track served whole: all of it once.
                if (served_) break;
                served_ = true;
                slice_ = score_->whole;
            } else {
                pass_->Next(slice_);
            }
            if (slice_.empty()) break;
        }
        const size_t n = std::min(count - given, slice_.size() - at_);
        std::copy_n(slice_.data() + at_, n, out + given);
        at_ += n;
        given += n;
    }
    return given;
}

std::function<std::unique_ptr<SampleStream>()> TrackSlices::Streams(std::function<Track()> make) {
    struct Shared {
        std::once_flag once;
        std::function<Track()> make;
        std::shared_ptr<const Score> score;
    };
    auto shared = std::make_shared<Shared>();
    shared->make = std::move(make);
    return [shared]() -> std::unique_ptr<SampleStream> {
        std::call_once(shared->once, [&] { shared->score = Prepare(shared->make()); });
        return std::make_unique<TrackSlices>(shared->score);
    };
}

}  // namespace vo::art
