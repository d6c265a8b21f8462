// When a back end draws a frame. Every frame is written down and compared with the one on
// screen; what changed decides: nothing visible is not drawn at all, slow drift (a breathing
// fruit, the hint's pulse, the tutorial's hand) is drawn a few times a second, and motion is
// drawn at once, as is any change while the player has just acted or a tween moves the
// interface on purpose. The desktop and the browser back ends both draw by these rules, and
// both step a calm world (nothing but drift on screen, no input, no tween) less often.
#pragma once

#include <cstdint>

namespace vo {

enum class FrameChange { None, Drift, Visible };

// What the game says of a picture that moves in an idle loop, on its SpriteRenderer or Image:
// its changes are slow drift whatever their size, so a level left alone is drawn a few times a
// second however its fruits breathe and its hints pulse.
enum class IdleLoop : uint8_t {
    None,     // its changes count by their size
    InPlace,  // it breathes, pulses or wobbles where it stands: a change of its size, turn or
              // colour is drift, but its middle moving away (a fruit falling) is motion
    Whole,    // everything it does is the loop (a pointing hand going to and fro, its picture
              // fitted anew included): every change of it is drift
};

// What a change of one drawn picture between two frames amounts to: `moved` is how far it went,
// in output pixels (for a turn, how far its corners went), `tint` its largest colour step
// (0 to 255 in any channel), on a screen of `pixelsPerLogical` output pixels a logical one.
FrameChange ClassifyChange(float moved, int tint, float pixelsPerLogical);
// The same change of a picture in an idle loop: `change` as ClassifyChange told it (Visible
// for another picture), `shifted` how far its middle went, in output pixels.
FrameChange ClassifyLoopChange(FrameChange change, IdleLoop loop, float shifted,
                               float pixelsPerLogical);

class FramePacer {
  public:
    // Frames that only carry slow drift are drawn this often a second; for this long after
    // input every change is drawn at once.
    static constexpr double kDriftRate = 8;
    static constexpr double kInputUrgency = 1.0;
    // A calm world is stepped this often a second: twice for each drift frame, and well under
    // the longest step the game's clock takes whole (a tenth of a second), so its timers and
    // countdowns keep their pace.
    static constexpr double kCalmRate = 16;
    // How early a frame may come and still count as due: a back end's waits end on whole
    // milliseconds, and a drift frame a millisecond early must not wait for the next one.
    static constexpr double kEarly = 0.002;

    // Input came in at `now` (the world's realtimeSinceStartup): for a while every change is
    // drawn at once, so a press is answered on the next frame.
    void NoteInput(double now) { urgentUntil_ = now + kInputUrgency; }
    // Whether a frame that differs by `change` from the one on screen is drawn at `now`.
    bool ShouldDraw(FrameChange change, double now, bool tweening) const;
    // A frame was drawn at `now`.
    void Drew(double now) { lastDrawAt_ = now; }
    // The frame just written down differed by `change` from the one on screen.
    void Saw(FrameChange change) { last_ = change; }
    // Whether the world may be stepped at kCalmRate: the last frame held no more than slow
    // drift, no input is recent and no tween runs. Anything else is stepped at full rate, and
    // input ends a calm wait at once.
    bool Calm(double now, bool tweening) const;

  private:
    double lastDrawAt_ = -1e9, urgentUntil_ = -1e9;
    FrameChange last_ = FrameChange::Visible;
};

}  // namespace vo
