#include "app/LevelFileWatch.h"

#include <cstdio>
#include <optional>
#include <system_error>

#include "board/LevelData.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "screens/GameScreen.h"
#include "screens/ScreenParts.h"

namespace vo::app {

namespace fs = std::filesystem;

std::optional<std::string> ReadPlayableLevel(const fs::path& file, std::string& problem) {
    std::string why;
    std::optional<std::string> text = ReadWholeFile(file, &why);
    if (!text) {
        problem = Printable(file.string()) + ": " + why;
        return std::nullopt;
    }
    LevelData parsed;
    const bool read = ReadLevelData(*text, parsed);
    if (!read || !parsed.sized) {
        problem =
            Printable(file.string()) + ":" + std::to_string(std::max(1, parsed.loadErrorLine)) +
            ": " +
            Printable(read ? "there is no SIZE line, so it is not a level file" : parsed.loadError);
        return std::nullopt;
    }
    return text;
}

void OpenLevelText(World& world, int level, const std::string& text) {
    world.resources.SetText("Levels/" + std::to_string(level), text);
    // A fresh start: nothing of the level played before reaches into this one.
    LevelManager::Score = 0;
    LevelManager::PreviousLevel = 0;
    LevelManager::fromLevelComplete = false;
    PreferenceStore& prefs = world.prefs;
    prefs.SetInt(PrefKeys::OpenLevel, level);
    prefs.SetInt(PrefKeys::LastUnlock, std::max(level, prefs.GetInt(PrefKeys::LastUnlock)));
    prefs.SetInt(PrefKeys::OpenLevelTest, level);
    prefs.Save();
}

void LevelFileWatch::Start() {
    // The notice: a dark strip over the level's top panel, so the board stays in sight.
    World& w = world();
    GameObject* root = w.CreateObject("PreviewNotice");
    w.DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* panel = w.CreateObject("Panel", root);
    panel->transform.localPosition = {0, 545, 0};
    auto* back = panel->AddComponent<Image>();
    back->size = {680, 140};
    back->color = Color::Rgb(0x2a1830, 0.92f);
    back->cornerRadius = 18;
    back->raycastTarget = false;
    Label* problemLine = screens::AddLabel(panel, "Problem", "", 30, {640, 56}, true);
    problemLine->color = Color::Rgb(0xffb4a0);
    problemLine->gameObject()->transform.localPosition = {0, 24, 0};
    Label* note = screens::AddLabel(panel, "Note", "Not loaded: the board is the last good one", 26,
                                    {640, 44});
    note->gameObject()->transform.localPosition = {0, -34, 0};
    root->SetActive(false);
    notice_ = root;

    std::error_code ec;
    modified_ = fs::last_write_time(file, ec);
    size_ = fs::file_size(file, ec);
    nextLook_ = world().time.realtimeSinceStartup + everySeconds;
}

void LevelFileWatch::Update() {
    const double now = world().time.realtimeSinceStartup;
    if (now < nextLook_) return;
    nextLook_ = now + everySeconds;
    (void)Look();
}

bool LevelFileWatch::Look() {
    std::error_code e1, e2;
    const fs::file_time_type modified = fs::last_write_time(file, e1);
    const std::uintmax_t size = fs::file_size(file, e2);
    // An editor that saves by renaming a new file over the old one leaves it missing for a moment:
    // wait for it to come back rather than report it.
    if (e1 || e2) return false;
    if (modified == modified_ && size == size_) return false;
    modified_ = modified;
    size_ = size;
    std::string why;
    const std::optional<std::string> text = ReadPlayableLevel(file, why);
    if (!text) {
        // Said once a broken version, on the terminal the designer saved from.
        if (why != problem)
            std::fprintf(stderr, "velvet-orchard: %s (the level on screen is the last good one)\n",
                         why.c_str());
        ShowProblem(why);
        problem = why;
        return false;
    }
    problem.clear();
    ShowProblem("");
    ++restarts;
    world().log.Write("Preview: " + Printable(file.string()) + " saved, level started again");
    OpenLevelText(world(), level, *text);
    world().LoadScreen(screens::GameScreen::kName);
    return true;
}

void LevelFileWatch::ShowProblem(const std::string& line) {
    GameObject* root = notice_.Get();
    if (!root) return;
    root->SetActive(!line.empty());
    if (line.empty()) return;
    // The file's own name is enough in the window: its folder is on the terminal.
    std::string shown = line;
    const std::string path = Printable(file.string());
    if (shown.rfind(path, 0) == 0)
        shown = Printable(file.filename().string()) + shown.substr(path.size());
    if (GameObject* text = root->transform.Find("Panel/Problem"))
        if (auto* label = text->GetComponent<Label>()) label->text = shown;
}

}  // namespace vo::app
