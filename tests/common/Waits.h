// How long the tests let a world run before they look again, named for what they wait out.
#pragma once

namespace vo::test {

// A window's opening pop (or a banner's entrance) is over, with time to spare.
inline constexpr double kWindowOpens = 0.5;
// A moment into an item's explosion, well before it ends and the item is removed.
inline constexpr double kWhileExploding = 0.2;

}  // namespace vo::test
