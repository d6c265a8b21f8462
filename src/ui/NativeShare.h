// Share requests of the game: a plain text with the share link, a picture with a text in the
// device's chooser, and the promotional message with an optional screenshot. Nothing in the game
// calls them; a layout's button may.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Task.h"

namespace vo {

class NativeShare : public Component {
  public:
    std::string ScreenshotName = "screenshot.png";  // not read by the game
    std::string Sharelink;
    // The sentence before the link in ShareAndroidText.
    std::string promotion = "Come and grow a velvet orchard with me, one match at a time!";

    void ShareScreenshotWithText();
    void Generalshare(const std::string& subject);
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);
    Task ShareAndroidText(std::string shareText, std::string imagePath, std::string url);
};

}  // namespace vo
