// What the web renderer draws with: textured quads and flat triangles in logical pixels (720 x
// 1280, y down), on WebGL 2 where the browser has it and on a 2D canvas where it has not. The
// renderer decides what and in which order, and whether a frame is shown; a surface only knows
// how. A frame is recorded between Begin and End and drawn at End, so that the renderer can first
// ask how it differs from the one on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FramePacing.h"
#include "platform/Graphics.h"
#include "platform/Math.h"

namespace vo {

struct Quad {
    Vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the picture, on screen
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the part of the texture drawn
    IdleLoop loop = IdleLoop::None;        // whether it moves in an idle loop (slow drift)
};

class Surface {
  public:
    virtual ~Surface() = default;
    // The texture id of a straight-alpha bitmap; 0 when none could be made.
    virtual int Upload(const Bitmap& bitmap) = 0;
    virtual void Destroy(int texture) = 0;
    // Starts a frame: the canvas is `pixelW` x `pixelH` device pixels and the logical screen is
    // shown in the box at (`boxX`, `boxY`) of size `boxW` x `boxH` (device pixels, y down).
    virtual void Begin(int pixelW, int pixelH, float boxX, float boxY, float boxW, float boxH,
                       Color background) = 0;
    // What follows is drawn only inside the box (on, as at Begin) or anywhere on the canvas (a
    // backdrop reaching to the display's edges).
    virtual void Clip(bool on) = 0;
    virtual void Draw(int texture, const Quad& quad, Color tint) = 0;
    // A filled fan around points[0] (a rounded panel), in one colour.
    virtual void Fan(const std::vector<Vec2>& points, Color color) = 0;
    // What is drawn next shows only inside `screen` (logical pixels, x and y its upper-left
    // corner); null: anywhere on the logical screen.
    virtual void SetClip(const Rect* screen) = 0;
    // How the recorded frame differs from the one on screen, at `pixelsPerLogical` output
    // pixels a logical one; Visible when a texture or the canvas changed since.
    virtual FrameChange Compare(float pixelsPerLogical) const = 0;
    // Ends the frame: draws it when `show`, else leaves the picture on screen as it is. A
    // surface that keeps its picture may draw only the part that changed, unless `whole` (the
    // picture on screen was lost or resized).
    virtual void End(bool show, bool whole) = 0;
    virtual const char* name() const = 0;
    // Frames actually drawn.
    long framesDrawn() const { return drawn_; }

  protected:
    long drawn_ = 0;
};

// WebGL 2 on the page's canvas; null with the reason when the browser offers none.
std::unique_ptr<Surface> MakeWebGlSurface(const char* canvas, std::string& problem);
// The 2D canvas, which every browser has: tints other than fading are not drawn.
std::unique_ptr<Surface> MakeCanvas2dSurface(const char* canvas);

}  // namespace vo
