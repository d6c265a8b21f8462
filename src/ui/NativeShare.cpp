/*
 * Each call fills a ShareRequest and hands it to the world's app, which carries it out. The text
 * calls send Sharelink without a chooser, the picture call asks for one, and the coroutine first
 * waits for the end of the frame.
 */
#include "ui/NativeShare.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/World.h"

namespace vo {

void NativeShare::ShareScreenshotWithText() {
    Debug::Log("ShareScreenshotWithText");
    Generalshare("");
}

void NativeShare::Generalshare(const std::string& subject) {
    ShareRequest r;
    r.type = "text/plain";
    r.subject = subject;
    r.text = Sharelink;
    r.chooser = false;
    world().app.Share(r);
}

void NativeShare::Share(const std::string& shareText, const std::string& /*imagePath*/,
                        const std::string& url, const std::string& subject) {
    ShareRequest r;
    r.type = "image/png";
    r.stream = url;
    r.text = shareText;
    r.title = subject;
    r.chooser = true;
    world().app.Share(r);
}

Task NativeShare::ShareAndroidText(std::string /*shareText*/, std::string imagePath,
                                   std::string url) {
    Debug::Log("ShareAndroidText");
    co_await WaitForEndOfFrame{};
    ShareRequest r;
    r.type = "image/*";
    r.subject = "Share game";
    r.title = "Hey install game :)";
    r.text = promotion + "\n" + url;
    std::error_code ec;
    // The error_code overload makes a failed lookup yield false instead of throwing. An empty path
    // or one that is no regular file leaves stream unset, and the text is still shared.
    const bool exists = !imagePath.empty() && std::filesystem::is_regular_file(imagePath, ec);
    if (exists) r.stream = imagePath;
    Debug::Log(std::string("File exist : ") + (exists ? "True" : "False"));
    r.chooser = false;
    world().app.Share(r);
}

}  // namespace vo
