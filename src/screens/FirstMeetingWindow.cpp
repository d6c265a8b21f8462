/*
 * Builds the hint window with one hidden row per meeting kind and hands its parts to the
 * FirstMeeting component. The rows are all made at the panel's centre, so showing several of them
 * also means placing them. The picture, title and close button made by the shared window helpers
 * are picked up by object name, so they have to be built before they are looked up.
 */
#include "screens/FirstMeetingWindow.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/LevelParts.h"
#include "screens/WindowParts.h"
#include "ui/FirstMeeting.h"
#include "ui/MeetingKinds.h"

namespace vo::screens {

namespace {

constexpr Vec2 kPanel{660, 600};  // its height follows the rows shown
constexpr Vec2 kPicture{112, 112};
constexpr float kTextX = 55, kTextWidth = 450;

GameObject* Row(GameObject* panel, const MeetingKind& kind, float height) {
    GameObject* row = Node(panel, "Row" + std::string(kind.name), {0, 0});
    if (!kind.under.empty()) Picture(row, "Under", kind.under, kPicture, {-240, 0});
    Picture(row, "Picture", kind.picture, kPicture, {-240, 0});
    // The title hangs from the row's top edge: its 44 pixel box starts 12 below that edge, so a
    // height of 140 puts its centre at 36.
    Label* title = Text(row, "Title", std::string(kind.title), 32, {kTextWidth, 44},
                        {kTextX, height / 2 - 34});
    title->align = TextAlign::Left;
    Label* text =
        Text(row, "Text", std::string(kind.sentence), 24, {kTextWidth, 96}, {kTextX, -22}, false);
    text->align = TextAlign::Left;
    row->SetActive(false);
    return row;
}

}  // namespace

FirstMeeting* BuildFirstMeetingWindow(GameObject* canvasGlobal) {
    Window w = MakeWindow(canvasGlobal, FirstMeeting::kWindow, "Image", kPanel, "Something new!",
                          WindowAnimation());
    auto* hint = canvasGlobal->AddComponent<FirstMeeting>();
    hint->window = w.root;
    for (const MeetingKind& kind : MeetingKinds()) {
        // Rows keep the order of MeetingKinds(), so an index means the same kind in both lists.
        hint->rows.emplace_back(Row(w.panel, kind, hint->rowHeight));
    }
    if (GameObject* picture = w.panel->transform.Find("Panel"))
        hint->panel = picture->GetComponent<Image>();
    hint->title = w.panel->transform.Find("Title");
    CloseButton(w, kPanel);
    hint->close = w.panel->transform.Find("Close");
    // The centre is at -300 + 85 = -215, which leaves 35 pixels below the button while the panel
    // has its built height.
    hint->ok = PressButton(w.panel, "Ok", "button_green", {300, 100}, {0, -kPanel.y / 2 + 85},
                           "Got it", On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }))
                   ->gameObject();
    w.root->SetActive(false);
    return hint;
}

}  // namespace vo::screens
