// Which part of the screen must be drawn again for a new frame, when the picture on screen is
// kept between frames: the desktop's software renderer keeps its window, the browser keeps its
// drawing buffer. Everything that changed is drawn again inside that rectangle and the rest of
// the screen keeps its pixels, so a breathing fruit costs its own square rather than the screen.
#pragma once

#include <vector>

namespace vo {

// A rectangle on the logical screen (y down), from (x0, y0) to (x1, y1).
struct DamageBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One drawn piece of a frame, beside the same piece of the frame on screen.
struct DamagePiece {
    DamageBox now, was;      // where it shows (cut to its clip) in the new frame and in the old
    bool changed = false;    // it differs from the one on screen in any way
    bool resampled = false;  // drawn cut, it would sample its picture a pixel differently from
                             // the whole piece drawn before (a scaled copy on SDL's software
                             // renderer): it is then taken in whole or not at all
};

// The part of `area` (the drawable screen, logical pixels) to draw again, on whole logical
// pixels and padded for rounding, into `out`; an empty `out` when nothing on screen changed.
// False when the frame must be drawn whole: the damage keeps reaching further resampled pieces,
// or covers most of the area anyway. The two frames must hold the same pieces in the same order.
bool DamagedRect(const std::vector<DamagePiece>& pieces, const DamageBox& area, DamageBox& out);

}  // namespace vo
