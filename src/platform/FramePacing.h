// When a back end draws a frame. Every frame is written down and compared with the one on
// screen; what changed decides: nothing visible is not drawn at all, slow drift (a breathing
// fruit, the hint's pulse, the tutorial's hand) is drawn a few times a second, and motion is
// drawn at once, as is any change while the player has just acted or a tween moves the
// interface on purpose. The desktop and the browser back ends both draw by these rules.
#pragma once

namespace vo {

enum class FrameChange { None, Drift, Visible };

// What a change of one drawn picture between two frames amounts to: `moved` is how far it went,
// in output pixels (for a turn, how far its corners went), `tint` its largest colour step
// (0 to 255 in any channel), on a screen of `pixelsPerLogical` output pixels a logical one.
FrameChange ClassifyChange(float moved, int tint, float pixelsPerLogical);

class FramePacer {
  public:
    // Frames that only carry slow drift are drawn this often a second; for this long after
    // input every change is drawn at once.
    static constexpr double kDriftRate = 8;
    static constexpr double kInputUrgency = 1.0;

    // Input came in at `now` (the world's realtimeSinceStartup): for a while every change is
    // drawn at once, so a press is answered on the next frame.
    void NoteInput(double now) { urgentUntil_ = now + kInputUrgency; }
    // Whether a frame that differs by `change` from the one on screen is drawn at `now`.
    bool ShouldDraw(FrameChange change, double now, bool tweening) const;
    // A frame was drawn at `now`.
    void Drew(double now) { lastDrawAt_ = now; }

  private:
    double lastDrawAt_ = -1e9, urgentUntil_ = -1e9;
};

}  // namespace vo
