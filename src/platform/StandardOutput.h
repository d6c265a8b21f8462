// The last step of every command-line program: what it printed to standard output must have
// reached it. A table or a JSON result written to a full disk, to /dev/full or to a closed
// descriptor fails only when the buffer is flushed or the stream closed, so without this a
// program would end with exit 0 and nothing written.
#pragma once

#include <string_view>

namespace vo {

// Flushes and closes standard output. When that or an earlier write to it failed, says so in one
// line on standard error ("velvet-sim: cannot write standard output: No space left on device")
// and returns 1 in place of a `code` of 0; otherwise returns `code`. Call once, as main returns.
int FinishStandardOutput(std::string_view program, int code);

}  // namespace vo
