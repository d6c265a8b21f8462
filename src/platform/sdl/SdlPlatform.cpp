#include "platform/sdl/SdlPlatform.h"

#include <SDL2/SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/FilePrefsBackend.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace vo {

namespace {

constexpr int kLogicalWidth = 720, kLogicalHeight = 1280;

// The largest window of the portrait shape that fits the display, in steps that keep it sharp.
void DefaultWindowSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::min(kLogicalHeight, static_cast<int>(usable.h * 0.92));
    h = std::max(h, 320);
    w = h * kLogicalWidth / kLogicalHeight;
}

// The PNG bytes of a picture, made in memory so the file is written whole or not at all.
bool EncodePng(SDL_Surface* picture, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        // Only asked where the end is; the encoder writes straight through.
        auto* bytes = static_cast<std::string*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(bytes->size())
                                                              : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return IMG_SavePNG_RW(picture, rw, 1) == 0 && !out.empty();
}

// A hang-up (the terminal that started the game closed) ends the game as closing its window does,
// with the save that goes with it. SDL answers SIGINT and SIGTERM itself.
volatile sig_atomic_t g_hangUp = 0;

extern "C" void OnHangUp(int) {
    g_hangUp = 1;
}

void ListenForHangUp() {
    struct sigaction was {};
    if (::sigaction(SIGHUP, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) return;  // nohup
    struct sigaction on {};
    on.sa_handler = OnHangUp;
    sigemptyset(&on.sa_mask);
    ::sigaction(SIGHUP, &on, nullptr);
}

// A remembered size outside these bounds is a damaged or hand-edited value, not a window.
constexpr int kSmallestWindow = 240, kLargestWindow = 16384;

}  // namespace

namespace {

// Pictures and sounds are large buffers that come and go (a screen's textures, a tune's slices).
// glibc raises its threshold for giving such a buffer its own mapping each time one is freed,
// and then keeps the later ones in a heap it seldom gives back: a fixed threshold returns every
// large buffer to the system when it goes.
bool KeepLargeBuffersApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
    return true;
}

}  // namespace

SdlPlatform::SdlPlatform(uint64_t seed) : world((KeepLargeBuffersApart(), seed)) {}

SdlPlatform::~SdlPlatform() {
    // The world outlives this body: its objects may still stop music or save when they go, so the
    // back ends are unhooked before they are torn down.
    world.app.backend = nullptr;
    world.audio.backend = nullptr;
    world.store.backend = nullptr;
    world.renderer = nullptr;
    renderer_.reset();
    audio_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

void SdlPlatform::AttachPrefs(const std::filesystem::path& given, bool save) {
    std::filesystem::path folder = given;
    if (folder.empty()) {
        if (char* path = SDL_GetPrefPath("VelvetOrchard", "VelvetOrchard")) {
            folder = path;
            SDL_free(path);
        }
    }
    if (folder.empty()) {
        world.log.Write(
            std::string("Progress will not be kept: there is no folder for saved games (") +
            SDL_GetError() + "); pass --prefs DIR to choose one");
        world.prefs.Attach(std::make_shared<MemoryPrefsBackend>());
        return;
    }
    auto backend = std::make_shared<FilePrefsBackend>(
        folder, save ? FilePrefsBackend::Access::Writer : FilePrefsBackend::Access::ReadOnly);
    if (save && !backend->Claim()) {
        // Two games saving in turn would each wipe what the other won since it started.
        profileInUse_ = true;
        world.log.Write("Another game is already playing on the saved progress in " +
                        folder.string() +
                        "; this one plays without saving, so nothing done in it is kept");
    }
    world.prefs.Attach(backend);
    prefsFolder_ = folder;
    if (!world.prefs.lastProblem().empty()) world.log.Write(world.prefs.lastProblem());
}

bool SdlPlatform::Start(const SdlOptions& options, std::string& error) {
    options_ = options;
    if (options.offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // a picture run makes no noise
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // keep-awake is the game's decision

    AttachPrefs(options.prefsFolder, options.saveProgress);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the video system did not start (") + SDL_GetError() + ")";
        return false;
    }
    sdlStarted_ = true;
    ListenForHangUp();
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (invisible && !options.offscreen && !(asked && driver == asked)) {
        // SDL quietly falls back to a driver nobody can see; a game in it would look hung.
        error = "no display was found (SDL could only offer its " + driver + " video driver)";
        return false;
    }
    if (invisible) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The window's own pixels, not a GL texture standing in for them: no GL library is loaded.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    offscreen_ = invisible;
    int w = options.windowWidth, h = options.windowHeight;
    if ((w <= 0 || h <= 0) && !StoredWindowSize(w, h)) DefaultWindowSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (offscreen_) flags |= SDL_WINDOW_HIDDEN;
    const char* title = profileInUse_
                            ? "Velvet Orchard (not saving: the profile is open in another game)"
                            : "Velvet Orchard";
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("no window could be opened (") + SDL_GetError() + ")";
        return false;
    }
    if (!offscreen_ && !options.remember.fullscreen.empty() &&
        world.prefs.GetInt(options.remember.fullscreen) == 1)
        SetFullscreen(true);
    if (!offscreen_) {
        sdlRenderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error = std::string("no renderer could be created for the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    vsync_ = !offscreen_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(sdlRenderer_, kLogicalWidth, kLogicalHeight);
    world.screenSize = {static_cast<float>(kLogicalWidth), static_cast<float>(kLogicalHeight)};
    IMG_Init(IMG_INIT_PNG);

    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    std::string fontProblem;
    if (!renderer_->text().Open(fontProblem)) world.log.Write(fontProblem);
    world.renderer = renderer_.get();
    audio_ = std::make_unique<SdlAudio>(world.log);
    world.audio.backend = audio_.get();
    world.app.backend = this;
    world.store.backend = &store_;
    return true;
}

bool SdlPlatform::StoredWindowSize(int& w, int& h) const {
    const SdlOptions::Remembered& keys = options_.remember;
    if (keys.width.empty() || keys.height.empty()) return false;
    const int sw = world.prefs.GetInt(keys.width), sh = world.prefs.GetInt(keys.height);
    if (sw < kSmallestWindow || sh < kSmallestWindow || sw > kLargestWindow || sh > kLargestWindow)
        return false;
    // A display that has become smaller since still shows the whole window.
    SDL_Rect usable{0, 0, sw, sh};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, sw, sh};
    w = std::clamp(sw, kSmallestWindow, std::max(kSmallestWindow, usable.w));
    h = std::clamp(sh, kSmallestWindow, std::max(kSmallestWindow, usable.h));
    return true;
}

void SdlPlatform::RememberWindowSize() {
    const SdlOptions::Remembered& keys = options_.remember;
    if (keys.width.empty() || keys.height.empty() || !window_ || fullscreen_) return;
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w < kSmallestWindow || h < kSmallestWindow) return;
    // Kept in memory; the store is written when the game saves, and at the latest on closing.
    world.prefs.SetInt(keys.width, w);
    world.prefs.SetInt(keys.height, h);
}

void SdlPlatform::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    if (on) RememberWindowSize();  // the size to come back to, and to start with next time
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        world.log.Write(std::string("The window could not change to ") +
                        (on ? "full screen" : "a window") + " (" + SDL_GetError() + ")");
        return;
    }
    fullscreen_ = on;
    if (!options_.remember.fullscreen.empty()) {
        world.prefs.SetInt(options_.remember.fullscreen, on ? 1 : 0);
        world.prefs.Save();
    }
}

void SdlPlatform::ToggleFullscreen() {
    SetFullscreen(!fullscreen_);
}

void SdlPlatform::NotifyQuitOnce() {
    if (quitNotified_) return;
    quitNotified_ = true;
    RememberWindowSize();
    world.NotifyQuit();
    // The game saves its own state on the notice; this also keeps the window's size when no
    // part of the game had anything to save. It is the last save: its failure is the run's.
    if (!world.prefs.Save()) finalSaveProblem_ = world.prefs.lastProblem();
}

void SdlPlatform::UpdatePause() {
    const bool away = !focused_ || minimized_ || background_;
    if (away == pausedByDevice_) return;
    pausedByDevice_ = away;
    if (away) {
        input_.Release(world.input);  // a press cut short by leaving must not stay held
        RememberWindowSize();
    }
    world.NotifyPause(away);
}

void SdlPlatform::PollEvents() {
    int ww = kLogicalWidth, wh = kLogicalHeight;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                background_ = true;
                UpdatePause();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                UpdatePause();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer_->Invalidate();
                break;
            case SDL_KEYDOWN:
                renderer_->NoteInput(world.time.realtimeSinceStartup);
                if (!e.key.repeat && (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                                      (e.key.keysym.scancode == SDL_SCANCODE_RETURN &&
                                       (e.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullscreen();
                    break;
                }
                input_.Handle(e, world.input, windowSize, world.screenSize);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RememberWindowSize();
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESIZED:
                        // The window system may have lost the picture: draw it whole again.
                        renderer_->Invalidate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimized_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimized_ = false;
                        renderer_->Invalidate();
                        break;
                    default:
                        break;
                }
                UpdatePause();
                break;
            default:
                if (input_.Handle(e, world.input, windowSize, world.screenSize) &&
                    (e.type != SDL_MOUSEMOTION || e.motion.state != 0))
                    renderer_->NoteInput(world.time.realtimeSinceStartup);
                break;
        }
    }
}

void SdlPlatform::WaitForEvent(double seconds) {
    const auto ms = static_cast<int>(seconds * 1000);
    if (ms <= 0) return;
    // The offscreen driver cannot block on events (SDL would poll every millisecond); nothing
    // arrives there but what the program pushes itself.
    if (offscreen_)
        SDL_Delay(static_cast<Uint32>(ms));
    else
        SDL_WaitEventTimeout(nullptr, ms);  // an event ends the wait at once and stays queued
}

bool SdlPlatform::StepFrame(float seconds) {
    PollEvents();
    if (g_hangUp) quit_ = true;
    if (quit_) return false;
    if (const int awake = world.app.keepAwake ? 1 : 0; awake != keepAwake_) {
        keepAwake_ = awake;
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    world.Frame(seconds);
    if (audio_) audio_->Pump();
    // A frame that changed nothing visible leaves the last picture on screen.
    if (renderer_->drewLastFrame()) SDL_RenderPresent(sdlRenderer_);
    if (world.app.quitRequested) quit_ = true;
    return !quit_;
}

void SdlPlatform::Run(long frames) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (long n = 0; !quit_ && (frames < 0 || n < frames); ++n) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const int fps = world.app.targetFrameRate > 0 ? world.app.targetFrameRate : 60;
        float dt = options_.fixedStep;
        if (dt <= 0)
            dt = n == 0 ? 1.f / static_cast<float>(fps)
                        : static_cast<float>((start - last) / frequency);
        last = start;
        if (!StepFrame(dt)) break;
        if (options_.fixedStep > 0) continue;
        // A calm world (nothing but slow drift on screen, no input, no tween) is stepped at the
        // calm rate: a level left alone costs a few frames a second, not sixty.
        const bool calm = renderer_->Calm(world);
        // A presented frame under vertical sync has waited for the display already.
        if (vsync_ && !minimized_ && renderer_->drewLastFrame() && !calm) continue;
        // Otherwise wait out the rest of the frame, but no longer than the next event: a press
        // starts the next frame at once. The game's clock keeps its pace either way, as every
        // frame advances it by the real time that has passed.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        const double frame = std::max(1.0 / fps, calm ? 1 / FramePacer::kCalmRate : 0.0);
        const double left = frame - spent;
        if (left > 0.001) WaitForEvent(left);
    }
    NotifyQuitOnce();
}

void SdlPlatform::DrawFrames(bool on) {
    if (renderer_) renderer_->rasterize = on;
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    // Drawn in full even between frames that are not.
    const bool drawing = renderer_->rasterize;
    renderer_->rasterize = true;
    struct Restore {
        SdlRenderer& r;
        bool on;
        ~Restore() { r.rasterize = on; }
    } restore{*renderer_, drawing};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        // The software renderer draws straight into the window's pixels: the picture is the
        // window as a player would see it, at its size, letterbox bars and all.
        renderer_->Invalidate();
        renderer_->Render(world);
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        SDL_Surface* picture =
            shown ? SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
        if (!picture) {
            error = std::string("the picture could not be drawn (") + SDL_GetError() + ")";
            return false;
        }
        std::string png;
        bool saved = EncodePng(picture, png);
        if (!saved)
            error = "the picture could not be encoded as PNG (" + std::string(IMG_GetError()) + ")";
        SDL_FreeSurface(picture);
        return saved && WriteFileAtomically(path, png, error);
    }
    SDL_Texture* target =
        SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          kLogicalWidth, kLogicalHeight);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = target && picture && SDL_SetRenderTarget(sdlRenderer_, target) == 0;
    if (ok) {
        renderer_->Invalidate();
        renderer_->Render(world);
        ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                  picture->pitch) == 0;
        SDL_SetRenderTarget(sdlRenderer_, nullptr);
        renderer_->Invalidate();  // the window did not get that picture
    }
    if (!ok) error = std::string("the picture could not be drawn (") + SDL_GetError() + ")";
    std::string png;
    if (ok && !EncodePng(picture, png)) {
        ok = false;
        error = "the picture could not be encoded as PNG (" + std::string(IMG_GetError()) + ")";
    }
    if (ok && !WriteFileAtomically(path, png, error)) ok = false;
    if (picture) SDL_FreeSurface(picture);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

DateTime SdlPlatform::Now() {
    return DateTime::UtcNow();
}

void SdlPlatform::OpenUrl(const std::string& url) {
    // The link is one argument of the opener, never a command line a shell would read.
    char opener[] = "xdg-open";
    std::string link = url;
    char* argv[] = {opener, link.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // A grandchild runs the opener so nobody has to wait for it and no zombie is left.
        if (fork() == 0) {
            execvp(opener, argv);
            _exit(127);
        }
        _exit(0);
    }
    if (child < 0) {
        world.log.Write("The link could not be opened (no process could be started)");
        return;
    }
    waitpid(child, nullptr, 0);
}

void SdlPlatform::Share(const ShareRequest& request) {
    // The desktop has no share sheet: the message goes to the clipboard for the player to paste.
    const std::string& text = request.text.empty() ? request.subject : request.text;
    if (SDL_SetClipboardText(text.c_str()) == 0) {
        world.log.Write("Share request copied to the clipboard");
        shareNote_ = "Copied to the clipboard: paste it to share";
    } else {
        world.log.Write(std::string("Share request could not be copied to the clipboard (") +
                        SDL_GetError() + ")");
        shareNote_ = "Sharing is not available here";
    }
}

}  // namespace vo
