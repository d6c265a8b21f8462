// What the browser test asks the running page, as the headless tests ask their world: where a
// button or a map marker is on the page, whether a window is open, a stored preference, which move
// the move search would make, and the state of the level. Answers are JSON; positions are CSS
// pixels of the canvas. It reads, it never acts: the test taps like a player.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "board/Item.h"
#include "map/LevelsMap.h"
#include "map/MapLevel.h"
#include "match/AI.h"
#include "platform/Camera.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/web/WebPlatform.h"
#include "play/BoardSettled.h"
#include "play/LevelManager.h"

namespace {

using namespace vo;

// Logical pixels (origin lower-left) to CSS pixels of the canvas, as the page's input maps them.
Vec2 ToPage(Vec2 logical) {
    const WebPlatform* platform = WebPlatform::Page();
    return platform ? platform->input().LogicalToPage(logical) : logical;
}

std::string Point(const char* name, Vec2 logical) {
    const Vec2 p = ToPage(logical);
    char out[96];
    std::snprintf(out, sizeof out, "\"%s\":{\"x\":%.1f,\"y\":%.1f}", name, p.x, p.y);
    return out;
}

std::string Answer(std::string_view q) {
    World* w = World::CurrentOrNull();
    if (!w) return "{}";
    LevelManager* lm = LevelManager::THIS;
    if (q == "state") {
        return "{\"screen\":\"" + w->currentScreen() +
               "\",\"status\":" + std::to_string(lm ? static_cast<int>(lm->gameStatus()) : -1) +
               ",\"level\":" + std::to_string(lm ? lm->currentLevel : 0) +
               ",\"score\":" + std::to_string(LevelManager::Score) +
               ",\"settled\":" + (lm && BoardIsSettled(*lm) ? "true" : "false") +
               ",\"paused\":" + (w->paused ? "true" : "false") + "}";
    }
    if (q.starts_with("button:")) {
        GameObject* obj = w->Find(q.substr(7));
        auto* widget = obj ? obj->GetComponent<Widget>() : nullptr;
        if (!widget || !obj->activeInHierarchy()) return "{\"found\":false}";
        const Vec2 c = widget->CanvasCenter();
        return "{\"found\":true," + Point("at", {c.x + 360, c.y + 640}) + "}";
    }
    if (q.starts_with("marker:")) {
        const NumberResult<int> n = ReadNumber(q.substr(7), 0, std::numeric_limits<int>::max());
        const MapLevel* marker = n ? LevelsMap::GetLevel(n.value) : nullptr;
        Camera* camera = Camera::main();
        if (!marker || !camera) return "{\"found\":false}";
        return "{\"found\":true," +
               Point("at", camera->WorldToScreenPoint(marker->transform().position()).xy()) + "}";
    }
    if (q.starts_with("active:")) {
        GameObject* obj = w->Find(q.substr(7));
        return obj && obj->activeInHierarchy() ? "{\"active\":true}" : "{\"active\":false}";
    }
    if (q.starts_with("pref:")) {
        const std::string key(q.substr(5));
        return "{\"has\":" + std::string(w->prefs.HasKey(key) ? "true" : "false") +
               ",\"int\":" + std::to_string(w->prefs.GetInt(key)) + "}";
    }
    if (q == "move") {
        AI* ai = AI::THIS;
        Camera* camera = Camera::main();
        if (!ai || !camera || !ai->FindPossibleMove() || !ai->tipItem.Get())
            return "{\"found\":false}";
        const Vec3 at = ai->tipItem.Get()->transform().position();
        return "{\"found\":true," + Point("from", camera->WorldToScreenPoint(at).xy()) + "," +
               Point("to", camera->WorldToScreenPoint(at + ai->vDirection * 0.6f).xy()) + "}";
    }
    return "{}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* vo_web_probe(const char* query) {
    static std::string answer;
    answer = Answer(query ? query : "");
    return answer.c_str();
}
