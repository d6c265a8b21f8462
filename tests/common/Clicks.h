// What counts as a click in the game's sound. The sharpest sound the game makes by itself, at the
// level the mixer plays it, steps a third of full scale from one sample to the next (the noise of
// a whoosh or a sparkle; clip_steps_test keeps every clip below four fifths of the threshold), and
// tones step far less. A wave cut off mid-swing or clipped at the top steps further: the mix of
// the same autoplay before the mixer had headroom held thousands of steps past half of full
// scale. A step of more than half of full scale between neighbouring samples is a click.
#pragma once

namespace vo::test {

constexpr float kClickStep = 0.5f;  // of full scale

}  // namespace vo::test
