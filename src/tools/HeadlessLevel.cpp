#include "tools/HeadlessLevel.h"

#include "art/Art.h"
#include "play/LevelManager.h"
#include "play/LevelTemplates.h"

namespace vo::tools {

HeadlessLevel::HeadlessLevel(uint64_t seed) : platform_(seed) {
    World& world = platform_.world;
    world.MakeCurrent();
    // The board is built from the game's own templates and pictures (a headless world never
    // paints them), so the same squares, layers and obstacles come out as in the game.
    art::RegisterArt(world);
    RegisterLevelTemplates(world);
    GameObject* field = world.CreateObject("GameField");
    level_ = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    level_->GameField = field;
}

HeadlessLevel::~HeadlessLevel() = default;

bool HeadlessLevel::Load(std::string_view text) {
    platform_.world.MakeCurrent();
    return level_->ProcessGameDataFromString(text) && level_->levelLoaded;
}

void HeadlessLevel::Build() {
    platform_.world.MakeCurrent();
    level_->GenerateLevel();
    platform_.Step();  // the squares start, and the last row puts out its ingredient exits
}

}  // namespace vo::tools
