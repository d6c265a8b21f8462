/*
 * Ties each screen's name to its Build function, passed as an address, so nothing is built here.
 */
#include "screens/Screens.h"

#include "platform/World.h"
#include "screens/GameScreen.h"
#include "screens/MainScreen.h"

namespace vo::screens {

void RegisterScreens(World& world) {
    world.RegisterScreen(MainScreen::kName, &MainScreen::Build);
    world.RegisterScreen(GameScreen::kName, &GameScreen::Build);
}

}  // namespace vo::screens
