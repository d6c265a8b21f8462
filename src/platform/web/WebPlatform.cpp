#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/FilePrefsBackend.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebRenderer.h"

// clang-format off
EM_JS(void, vo_web_flush_prefs, (const char* path), {
    // The save file goes to IndexedDB in one transaction started here, inside the call: a page
    // that is being hidden or closed runs no later task, so a write that first waits for a listing
    // of the database (as a whole sync does) never happens. Transactions run in the order they
    // are made, so the last save is the one kept.
    const file = UTF8ToString(path);
    try {
        const db = Module.voPrefsMounted && IDBFS.dbs[FS.lookupPath(file).node.mount.mountpoint];
        if (db) {
            const tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
            IDBFS.loadLocalEntry(file, (err, entry) => {
                if (err) throw err;
                tx.objectStore(IDBFS.DB_STORE_NAME).put(entry, file);
            });
            tx.onerror = (e) => {
                e.preventDefault();
                if (!Module.voSyncWarned) {
                    Module.voSyncWarned = true;
                    console.warn('Velvet Orchard: progress could not be written to the browser storage', tx.error);
                }
            };
            if (tx.commit) tx.commit();  // no need to wait for the end of this task
        }
    } catch (e) {
        if (!Module.voSyncWarned) {
            Module.voSyncWarned = true;
            console.warn('Velvet Orchard: progress could not be written to the browser storage', e);
        }
    }
    try {
        // A page that is going may still lose that transaction: the same save is also kept in
        // local storage, written before this call returns, and the next visit takes it when it is
        // newer than the file IndexedDB gives back (site/pre.js).
        localStorage.setItem('velvet-orchard:' + file,
                             JSON.stringify({t: Date.now(), text: new TextDecoder().decode(FS.readFile(file))}));
    } catch (e) {
        if (!Module.voSyncWarned) {
            Module.voSyncWarned = true;
            console.warn('Velvet Orchard: progress could not be written to the browser storage', e);
        }
    }
    // Then the whole folder, for anything else in it (a damaged save kept aside). Saves that come
    // while a sync is on its way are joined into one more sync after it.
    const flush = () => {
        if (!Module.voPrefsMounted) return;
        if (Module.voSyncing) { Module.voSyncAgain = true; return; }
        Module.voSyncing = true;
        FS.syncfs(false, (err) => {
            Module.voSyncing = false;
            if (err && !Module.voSyncWarned) {
                Module.voSyncWarned = true;
                console.warn('Velvet Orchard: progress could not be written to the browser storage', err);
            }
            if (Module.voSyncAgain) { Module.voSyncAgain = false; flush(); }
        });
    };
    flush();
});
EM_JS(void, vo_web_listen, (), {
    document.addEventListener('visibilitychange', () => Module._vo_web_visibility(document.hidden ? 0 : 1));
    // A page kept in the browser's back-forward cache may come back: that is a pause, not a quit.
    window.addEventListener('pagehide', (e) => Module._vo_web_leaving(e.persisted ? 1 : 0));
    window.addEventListener('pageshow', (e) => { if (e.persisted) Module._vo_web_visibility(1); });
    // The back button steps back through the game (closes the window on top, pauses, goes home)
    // instead of leaving the page: an entry of our own is always on top and renewed after each
    // back. It is laid on the first touch, so the browser counts it as the player's.
    Module.voHistory = true;
    const guard = () => {
        if (!Module.voHistory) return;
        if (!history.state || !history.state.velvetOrchard)
            history.pushState({velvetOrchard: true}, document.title);
    };
    window.addEventListener('pointerup', guard, {capture: true});
    window.addEventListener('popstate', () => {
        if (!Module.voHistory) return;
        Module._vo_web_back();
        history.pushState({velvetOrchard: true}, document.title);
    });
    window.addEventListener('resize', () => Module._vo_web_resize());
    // The hint to turn the phone upright (index.html) covers the game: it waits meanwhile.
    const sideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (hover: none)');
    Module._vo_web_sideways(sideways.matches ? 1 : 0);
    sideways.addEventListener('change', (e) => Module._vo_web_sideways(e.matches ? 1 : 0));
    if (window.visualViewport) window.visualViewport.addEventListener('resize', () => Module._vo_web_resize());
});
EM_JS(int, vo_web_safe_area, (float* box), {
    // Where the game may lie: the canvas less the notch, the rounded corners and the bars of
    // the system (index.html's #safe), in CSS pixels from the canvas's top left.
    const canvas = document.querySelector('#canvas'), safe = document.querySelector('#safe');
    if (!canvas || !safe) return 0;
    const c = canvas.getBoundingClientRect(), s = safe.getBoundingClientRect();
    if (s.width <= 0 || s.height <= 0) return 0;
    HEAPF32.set([s.left - c.left, s.top - c.top, s.width, s.height], box >> 2);
    return 1;
});
EM_JS(void, vo_web_leave, (), {
    // A page cannot close itself: it goes back to where the player came from, when there is such a place.
    Module.voHistory = false;
    if (history.state && history.state.velvetOrchard) history.go(-2); else history.back();
});
EM_JS(void, vo_web_open, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener');
});
EM_JS(int, vo_web_share, (const char* title, const char* text), {
    const t = UTF8ToString(title), body = UTF8ToString(text);
    if (navigator.share) { navigator.share({title: t, text: body}).catch(() => {}); return 1; }
    if (navigator.clipboard) { navigator.clipboard.writeText(body).catch(() => {}); return 2; }
    return 0;
});
EM_JS(void, vo_web_first_frame, (), {
    if (Module.voFirstFrame === undefined) {
        Module.voFirstFrame = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame(Module.voFirstFrame);
    }
});
EM_JS(void, vo_web_count_frames, (double ticks, double drawn, double drift), {
    Module.voTicks = ticks;    // frames the game ran
    Module.voDrawn = drawn;    // of those, the ones that changed the picture
    Module.voDrift = drift;    // of those, the ones drawn for slow drift alone
});
EM_JS(void, vo_web_keep_awake, (int on), {
    if (!navigator.wakeLock) return;
    if (on && !Module.voWake) navigator.wakeLock.request('screen').then((l) => { Module.voWake = l; }).catch(() => {});
    if (!on && Module.voWake) { Module.voWake.release().catch(() => {}); Module.voWake = null; }
});
// clang-format on

namespace vo {

namespace {

constexpr float kLogicalWidth = 720, kLogicalHeight = 1280;

WebPlatform* g_platform = nullptr;  // the page's one game, for the event handlers

// The file store, copied to IndexedDB after every save so progress outlives the tab.
class WebPrefsBackend : public PrefsBackend {
  public:
    explicit WebPrefsBackend(std::filesystem::path folder) : file_(std::move(folder)) {}
    PrefMap Load(std::string& problem) override { return file_.Load(problem); }
    bool Store(const PrefMap& values, std::string& problem) override {
        const bool ok = file_.Store(values, problem);
        if (ok) vo_web_flush_prefs(file_.file().c_str());
        return ok;
    }

  private:
    FilePrefsBackend file_;
};

void Tick(void*) {
    if (g_platform) {
        // Long gaps (the tab was in the background) count as one ordinary frame.
        static double last = emscripten_get_now();
        const double now = emscripten_get_now();
        const float dt = static_cast<float>(std::clamp((now - last) / 1000.0, 0.001, 0.1));
        last = now;
        g_platform->Frame(dt);
    }
}

}  // namespace

}  // namespace vo

extern "C" {
EMSCRIPTEN_KEEPALIVE void vo_web_visibility(int visible) {
    if (vo::g_platform) vo::g_platform->OnVisibility(visible != 0);
}
EMSCRIPTEN_KEEPALIVE void vo_web_leaving(int mayComeBack) {
    if (!vo::g_platform) return;
    if (mayComeBack)
        vo::g_platform->OnVisibility(false);  // saved as a hidden page is
    else
        vo::g_platform->OnLeaving();
}
EMSCRIPTEN_KEEPALIVE void vo_web_back() {
    if (vo::g_platform) vo::g_platform->OnBack();
}
EMSCRIPTEN_KEEPALIVE void vo_web_resize() {
    if (vo::g_platform) vo::g_platform->Resize();
}
EMSCRIPTEN_KEEPALIVE void vo_web_sideways(int sideways) {
    if (vo::g_platform) vo::g_platform->OnSideways(sideways != 0);
}
}

namespace vo {

WebPlatform::WebPlatform(uint64_t seed) : world(seed) {}

WebPlatform* WebPlatform::Page() {
    return g_platform;
}

WebPlatform::~WebPlatform() {
    if (g_platform == this) g_platform = nullptr;
    world.app.backend = nullptr;
    world.audio.backend = nullptr;
    world.store.backend = nullptr;
    world.renderer = nullptr;
}

bool WebPlatform::Start(const WebOptions& options, std::string& error) {
    options_ = options;
    world.prefs.Attach(std::make_shared<WebPrefsBackend>(options.prefsFolder));
    if (!world.prefs.lastProblem().empty()) world.log.Write(world.prefs.lastProblem());

    std::string problem;
    std::unique_ptr<Surface> surface;
    if (!options.forceCanvas2d) surface = MakeWebGlSurface(options.canvas, problem);
    if (!surface) {
        if (!problem.empty()) world.log.Write("Drawing on a 2D canvas: " + problem);
        surface = MakeCanvas2dSurface(options.canvas);
    }
    if (!surface) {
        error = "the page has no canvas to draw on";
        return false;
    }
    renderer_ = std::make_unique<WebRenderer>(std::move(surface));
    std::string fontProblem;
    if (!renderer_->text().Open(fontProblem)) world.log.Write(fontProblem);
    world.renderer = renderer_.get();
    world.screenSize = {kLogicalWidth, kLogicalHeight};
    audio_ = std::make_unique<WebAudio>();
    world.audio.backend = audio_.get();
    world.app.backend = this;
    world.store.backend = &store_;
    input_.Attach(options.canvas, world.input);
    g_platform = this;
    vo_web_listen();
    Resize();
    return true;
}

void WebPlatform::Resize() {
    if (!renderer_) return;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(options_.canvas, &cssW, &cssH);
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // A canvas given its size again drops and remakes its drawing buffer: only a new size is set
    // (the page sizes the canvas before the game starts, while its files download).
    int haveW = 0, haveH = 0;
    emscripten_get_canvas_element_size(options_.canvas, &haveW, &haveH);
    if (haveW != w || haveH != h) emscripten_set_canvas_element_size(options_.canvas, w, h);
    // The portrait screen as large as the safe area holds, in its middle, on whole device
    // pixels; the canvas around it is the backdrop's.
    float safe[4] = {0, 0, static_cast<float>(cssW), static_cast<float>(cssH)};
    if (!vo_web_safe_area(safe)) safe[0] = safe[1] = 0;
    const auto r = static_cast<float>(ratio);
    const float sx = safe[0] * r, sy = safe[1] * r, sw = safe[2] * r, sh = safe[3] * r;
    const float scale = std::max(0.01f, std::min(sw / kLogicalWidth, sh / kLogicalHeight));
    const float bw = std::round(kLogicalWidth * scale), bh = std::round(kLogicalHeight * scale);
    const float bx = std::round(sx + (sw - bw) / 2), by = std::round(sy + (sh - bh) / 2);
    renderer_->Invalidate();
    renderer_->SetView(w, h, bx, by, bw, bh);
    input_.SetBox({bx / r, by / r}, {bw / r, bh / r});
}

void WebPlatform::Frame(float seconds) {
    if (const int awake = world.app.keepAwake ? 1 : 0; awake != keepAwake_) {
        keepAwake_ = awake;
        vo_web_keep_awake(awake);
    }
    // A calm world (nothing but slow drift on screen, no input, no tween) is stepped at the calm
    // rate: the browser's frames in between only add their time to the next step, so a level
    // left alone costs a few steps a second. Input is stepped at once.
    calmTime_ += seconds;
    if (world.input.HasQueued())
        renderer_->NoteInput(world.time.realtimeSinceStartup);
    else if (renderer_->Calm(world) && calmTime_ < 1 / FramePacer::kCalmRate - FramePacer::kEarly)
        return;
    seconds = std::min(calmTime_, 0.1f);
    calmTime_ = 0;
    world.Frame(seconds);
    if (audio_) audio_->Pump();
    if (++frames_ == 1) vo_web_first_frame();
    vo_web_count_frames(static_cast<double>(frames_),
                        static_cast<double>(renderer_->surface().framesDrawn()),
                        static_cast<double>(renderer_->drawnForDrift()));
    // A page has nowhere to quit to but back; the loop keeps running for as long as it shows.
    world.app.quitRequested = false;
}

void WebPlatform::Run() {
    emscripten_set_main_loop_arg(Tick, nullptr, 0, EM_FALSE);
}

void WebPlatform::OnSideways(bool sideways) {
    if (sideways == sideways_) return;
    sideways_ = sideways;
    if (sideways_) input_.Release();
    if (!hidden_) world.NotifyPause(sideways_);
}

void WebPlatform::OnVisibility(bool visible) {
    if (visible == !hidden_) return;
    hidden_ = !visible;
    if (hidden_) input_.Release();  // a finger down as the page went must not stay held
    if (!sideways_) world.NotifyPause(hidden_);
    // The game writes what it keeps on leaving; this makes sure it reaches IndexedDB now, as a
    // hidden page may be closed without another word.
    if (hidden_) world.prefs.Save();
}

void WebPlatform::OnLeaving() {
    if (left_) return;
    left_ = true;
    world.NotifyQuit();
    world.prefs.Save();
}

void WebPlatform::OnBack() {
    world.input.Queue({InputEvent::KeyDown, {}, Key::Back});
    world.input.Queue({InputEvent::KeyUp, {}, Key::Back});
}

void WebPlatform::Quit() {
    // The quit notice comes with the page going away (pagehide), if it does.
    world.prefs.Save();
    vo_web_leave();
}

DateTime WebPlatform::Now() {
    return DateTime::UtcNow();
}

void WebPlatform::OpenUrl(const std::string& url) {
    vo_web_open(url.c_str());
}

void WebPlatform::Share(const ShareRequest& request) {
    const std::string& text = request.text.empty() ? request.subject : request.text;
    switch (vo_web_share(request.subject.c_str(), text.c_str())) {
        case 1:
            shareNote_.clear();  // the phone's own share sheet shows
            break;
        case 2:
            world.log.Write("Share request copied to the clipboard");
            shareNote_ = "Copied to the clipboard: paste it to share";
            break;
        default:
            world.log.Write("Share request could not be passed on: the browser cannot share");
            shareNote_ = "Sharing is not available here";
            break;
    }
}

}  // namespace vo
