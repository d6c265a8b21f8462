/*
 * Passes the game's requests to the device through the world's back end when one is set, and gives
 * a defined result when none is. The static Application calls look up the current world's
 * AppServices each time, so they need a current world.
 */
#include "platform/App.h"

#include "platform/World.h"

namespace vo {

DateTime AppServices::Now() const {
    if (backend) return backend->Now();
    // Without a back end the clock stands still at this date.
    return DateTime::FromCivil(2026, 1, 1);
}

bool AppServices::OpenUrl(std::string_view url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool clean = web;
    // The cast keeps bytes above 127 from turning negative where char is signed, which would count
    // them as control characters.
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == '"' || ch == '\'' || ch == '\\' ||
            ch == '`')
            clean = false;
    if (!clean) {
        Debug::Log("Link refused (only plain http and https links are opened): " +
                   std::string(url));
        return false;
    }
    Debug::Log("Open link: " + std::string(url));
    if (backend) backend->OpenUrl(std::string(url));
    return true;
}

std::string AppServices::Share(const ShareRequest& r) {
    Debug::Log("Share request: " + r.subject);
    if (!backend) return {};
    backend->Share(r);
    return backend->ShareNote();
}

void AppServices::Quit() {
    quitRequested = true;
    if (backend) backend->Quit();
}

static AppServices& A() {
    return World::Current().app;
}
void Application::OpenURL(std::string_view url) {
    A().OpenUrl(url);
}
void Application::Quit() {
    A().Quit();
}
Reachability Application::internetReachability() {
    return A().reachability;
}
DateTime Application::Now() {
    return A().Now();
}
void Application::Share(const ShareRequest& r) {
    A().Share(r);
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
void Application::SetKeepAwake(bool on) {
    A().keepAwake = on;
}

}  // namespace vo
