// How many levels ship with the game: the level texts "Levels/1", "Levels/2", ... counted up to
// the first one that is missing.
#pragma once

namespace vo {

class ResourceStore;

// Stops at `limit` so a data folder can never keep the count running.
int CountLevelFiles(const ResourceStore& resources, int limit = 100000);

}  // namespace vo
