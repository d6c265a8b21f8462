#include "art/ArtKit.h"

namespace vo::art {
void RegisterSounds(World&) {}
void RegisterMusic(World&) {}
}  // namespace vo::art
