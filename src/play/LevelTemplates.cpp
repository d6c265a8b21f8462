#include "play/LevelTemplates.h"

#include "board/BoardTemplates.h"
#include "match/EffectTemplates.h"
#include "play/BoostTemplates.h"

namespace vo {

void RegisterLevelTemplates(World& world) {
    RegisterEffectTemplates(world);  // the pooled explosion among them
    RegisterBoostTemplates(world);
    RegisterBoardTemplates(world);
}

}  // namespace vo
