// A level handed over by the level editor (editor.html): its Play button leaves the level's text
// in the page's local storage and opens the game with ?draft, which plays it straight from its
// start, as the desktop's --level does. The draft plays on preferences of its own, kept in memory,
// so a draft of level 7 neither unlocks levels nor gives level 7 stars in the player's progress.
#pragma once

#include <optional>
#include <string>

namespace vo {

class World;

struct EditorDraft {
    int number = 1;  // the level it stands in for (its file name's number, else 1)
    std::string text;
};

// Where a draft's preferences live: a folder in memory, never written to IndexedDB.
inline constexpr const char* kDraftPrefsFolder = "/draft-prefs";

// The draft the page was opened for, or none (no ?draft, nothing stored, or not readable).
std::optional<EditorDraft> ReadEditorDraft();

// Puts the draft in place of its level and sets the shortcut into it. Returns the screen to open:
// the level's, or the main screen when the text does not load (the log says why).
std::string OpenEditorDraft(World& world, const EditorDraft& draft);

}  // namespace vo
