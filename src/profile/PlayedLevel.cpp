/*
 * Each thread starts with its own null pointer to a level.
 */
#include "profile/PlayedLevel.h"

namespace vo {

thread_local PlayedLevel* PlayedLevel::current_ = nullptr;

}  // namespace vo
