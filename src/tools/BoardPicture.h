// `velvet-levels show FILE --png OUT.png`: the level's board as the game draws it. The picture is
// taken by the game itself (velvet-orchard beside this program, --level FILE --screenshot), on
// SDL's offscreen driver with the software renderer, so it is the game's own art and renderer and
// needs no display; the game runs on a throw-away profile folder and without ads.
#pragma once

#include <filesystem>
#include <string>

namespace vo::tools {

struct PictureRequest {
    std::filesystem::path level;  // the level file
    std::filesystem::path png;    // the picture to write
    std::filesystem::path game;   // the game's program
    std::filesystem::path data;   // its data folder (empty: the game finds its own)
    std::string window = "720x1280";
    long frames = 300;  // long enough for the level's opening window to close
};

// The game beside the running program, or empty when there is none.
std::filesystem::path GameBesideMe();

// Takes the picture. False with one line in `problem` when it could not be made.
bool DrawBoardPicture(const PictureRequest& request, std::string& problem);

}  // namespace vo::tools
