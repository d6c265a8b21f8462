/*
 * Asks the world for the start screen when the back key goes down.
 */
#include "screens/BackToMain.h"

#include "platform/World.h"
#include "screens/MainScreen.h"

namespace vo::screens {

void BackToMain::Update() {
    if (world().input.KeyDown(Key::Back)) world().LoadScreen(MainScreen::kName);
}

}  // namespace vo::screens
