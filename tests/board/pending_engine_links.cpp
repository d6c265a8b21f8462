// The board code calls into gravity (Item::FallingCor, Item::StartFalling), destruction
// (LevelManager::DestroyItems) and the refill loop (LevelManager::RegenMatches), which are written
// on other branches. Until they are merged here these empty stand-ins let this folder's tests
// link; the tests drive the first fill themselves. Delete this file as soon as the real
// definitions are in the tree.
#include "board/Item.h"
#include "board/Square.h"
#include "play/LevelManager.h"

namespace vo {

void Item::StartFalling() {}
Task Item::FallingCor(Ref<Square>, bool) {
    return {};
}
void LevelManager::DestroyItems(bool) {}
Task LevelManager::RegenMatches(bool) {
    return {};
}

}  // namespace vo
