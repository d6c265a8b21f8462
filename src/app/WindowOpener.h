// Opens one window for a picture (--open WINDOW): the level start window on the map, or, once the
// level is being played, the window the way the game reaches it: "MenuComplete" by a last move
// that earns two stars, "PreFailed" by a last move without the first star, "MenuFailed" by then
// turning the continue down, "MenuPause" by the pause button; any other window under
// "CanvasGlobal" is simply shown ("FirstMeeting" with a row for each kind the level in play has).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace vo::app {

class WindowOpener : public Component {
  public:
    std::string window;

    // Every window --open can show, as the command line lists them.
    static const std::vector<std::string>& Windows();
    static bool Known(const std::string& window);
    // Windows that need a level in play first.
    static bool NeedsLevel(const std::string& window);
    // Every window it can open: the windows under "CanvasGlobal" of the level screen (`world`
    // has that screen loaded), in their order there.
    static std::vector<std::string> Windows(World& world);

    void Update() override;
    // Whether the window is on screen (for "MenuFailed": the continue offer has been turned down).
    bool shown() const { return done_ && (window != "MenuFailed" || gaveUp_); }

  private:
    void Open();
    bool done_ = false;
    bool gaveUp_ = false;
    int quietFrames_ = 0;
};

}  // namespace vo::app
