#include "app/web/EditorDraft.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "board/LevelData.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"
#include "screens/MainScreen.h"

namespace vo {

namespace {

// The stored draft as the editor wrote it (JSON), or an empty text; the page's storage may be
// off (a private window), which reads as no draft.
EM_JS(char*, vo_web_draft_json, (), {
    var text = "";
    try {
        if (new URLSearchParams(location.search).has("draft"))
            text = localStorage.getItem("velvet-orchard-editor-draft") || "";
    } catch (e) {
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

}  // namespace

std::optional<EditorDraft> ReadEditorDraft() {
    char* raw = vo_web_draft_json();
    const std::string stored(raw);
    std::free(raw);
    if (stored.empty()) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(stored, nullptr, false);
    if (!j.is_object() || !j.contains("text") || !j["text"].is_string()) return std::nullopt;
    EditorDraft d;
    d.text = j["text"].get<std::string>();
    const int n =
        j.contains("number") && j["number"].is_number_integer() ? j["number"].get<int>() : 1;
    d.number = n >= 1 && n <= 99999 ? n : 1;
    std::error_code ec;
    std::filesystem::create_directories(kDraftPrefsFolder, ec);
    return d;
}

std::string OpenEditorDraft(World& world, const EditorDraft& draft) {
    LevelData parsed;
    const bool read = ReadLevelData(draft.text, parsed);
    if (!read || !parsed.sized) {
        world.log.Write("The editor's draft cannot be played: line " +
                        std::to_string(parsed.loadErrorLine) + ": " +
                        (read ? "there is no SIZE line" : parsed.loadError));
        return screens::MainScreen::kName;
    }
    world.resources.SetText("Levels/" + std::to_string(draft.number), draft.text);
    // As if the level had been chosen on the map, then the shortcut straight into it.
    world.prefs.SetInt(PrefKeys::OpenLevel, draft.number);
    world.prefs.SetInt(PrefKeys::LastUnlock, draft.number);
    world.prefs.SetInt(PrefKeys::OpenLevelTest, draft.number);
    world.prefs.Save();
    world.log.Write("Playing the editor's draft as level " + std::to_string(draft.number));
    return screens::GameScreen::kName;
}

}  // namespace vo
