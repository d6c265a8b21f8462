/*
 * Defines the per-thread holder pointer, null until a holder registers.
 */
#include "platform/SoundCues.h"

namespace vo {

thread_local SoundCues* SoundCues::holder = nullptr;

}  // namespace vo
