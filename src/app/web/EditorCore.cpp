// The level editor's core, run in a web worker of editor.html: the game's own pictures painted
// to RGBA, the level tool's checker, and bot runs of a level text by the simulator. Every answer
// is JSON (or pixels) in a buffer the core keeps until the next call of the same kind, so the
// page reads it and never frees anything.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "art/Art.h"
#include "platform/Graphics.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/web/RgbaBytes.h"
#include "sim/Bot.h"
#include "sim/SimRunner.h"
#include "tools/LevelCheck.h"

namespace {

using nlohmann::json;

// The pictures come from a world of their own that never runs a frame: registering the art
// paints nothing, each sprite is painted when the page asks for it.
vo::World& ArtWorld() {
    static vo::HeadlessPlatform* platform = [] {
        auto* p = new vo::HeadlessPlatform(1);
        vo::art::RegisterArt(p->world);
        return p;
    }();
    return platform->world;
}

std::string g_json;
std::vector<uint8_t> g_pixels;
// The run being played, on its own thread, and what it came to.
std::atomic<bool> g_playing{false};
std::mutex g_resultLock;
std::string g_result, g_answer;

const char* Answer(const json& j) {
    // Broken bytes of a level file are replaced, not thrown over: the page shows what it can.
    g_json = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return g_json.c_str();
}

bool Fail(const std::string& why) {
    std::lock_guard lock(g_resultLock);
    g_result = json{{"error", why}}.dump();
    return false;
}

}  // namespace

extern "C" {

// The sprite `name` painted at `width` x `height` pixels (0 for its own size) as straight-alpha
// RGBA, rows from the top (its own size for a size of 0, which the page then knows from the
// palette); null for a name the game has no picture for.
EMSCRIPTEN_KEEPALIVE const uint8_t* vo_editor_paint(const char* name, int width, int height) {
    vo::World& world = ArtWorld();
    const vo::Sprite sprite = world.sprites.Find(name);
    const vo::SpriteInfo* info = world.sprites.Info(sprite);
    if (!info || !info->painter) return nullptr;
    if (width <= 0 || height <= 0) {
        width = info->width;
        height = info->height;
    }
    width = std::clamp(width, 1, 1024);
    height = std::clamp(height, 1, 1024);
    vo::Bitmap bitmap(width, height);
    info->painter(bitmap);
    vo::ToRgbaBytes(bitmap, g_pixels);
    return g_pixels.data();
}

// What the level tool's check says of a level text:
// {"loaded": bool, "findings": [{"line": n, "warning": bool, "message": "..."}]}.
EMSCRIPTEN_KEEPALIVE const char* vo_editor_check(const char* text) {
    const vo::tools::CheckResult r = vo::tools::CheckLevelText(text);
    json findings = json::array();
    for (const vo::tools::Finding& f : r.findings)
        findings.push_back({{"line", f.line}, {"warning", f.warning}, {"message", f.message}});
    return Answer({{"loaded", r.loaded}, {"findings", findings}});
}

// One bot run of a level text, as `velvet-sim run FILE --bot BOT --skill SKILL --seed SEED` plays
// its run `run` (the same seed from the same label), started on a thread of its own: the worker
// that asked must stay free, because what a thread asks of the runtime (a file, the clock) is
// answered on the worker's own event loop. False with vo_editor_play_result set to
// {"error": "..."} when the run cannot start.
EMSCRIPTEN_KEEPALIVE bool vo_editor_play_start(const char* text, int number, const char* label,
                                               const char* bot, double skill, double batchSeed,
                                               int run) {
    if (g_playing.load()) return Fail("a run is being played");
    const std::optional<vo::sim::BotKind> kind = vo::sim::BotByName(bot);
    if (!kind) return Fail(std::string("there is no bot ") + bot);
    if (!(skill >= 0 && skill <= 1)) return Fail("the skill is from 0 to 1");
    if (!vo::tools::CheckLevelText(text).loaded) return Fail("the level does not load");
    vo::sim::LevelSource level{std::max(1, number), text, label};
    const uint64_t seed =
        vo::sim::RunSeed(static_cast<uint64_t>(std::max(0.0, batchSeed)), level, run);
    g_result.clear();
    g_playing = true;
    std::thread([level = std::move(level), seed, kind = *kind, skill, run] {
        const vo::sim::RunOutcome o = vo::sim::PlayOne(
            level, seed, kind, vo::sim::RunSettings::DefaultPlayOptions(), nullptr, nullptr, skill);
        const json j = {{"run", run},
                        {"won", o.won},
                        {"stuck", o.stuck},
                        {"stars", o.stars},
                        {"score", o.score},
                        {"moves", o.moves},
                        {"movesLeft", o.movesLeft},
                        {"reshuffles", o.reshuffles},
                        {"invariantFailures", o.invariantFailures},
                        {"state", o.state}};
        std::lock_guard lock(g_resultLock);
        g_result = j.dump();
        g_playing = false;
    }).detach();
    return true;
}

// The outcome of the run started last as JSON, or null while it is being played.
EMSCRIPTEN_KEEPALIVE const char* vo_editor_play_result() {
    if (g_playing.load()) return nullptr;
    std::lock_guard lock(g_resultLock);
    g_answer = g_result;
    return g_answer.c_str();
}

}  // extern "C"
