// The first-meeting hint: the first time a level asks for a goal, timed play or an obstacle the
// player has not met, the window "FirstMeeting" shows its picture and how to beat it, one row a
// kind (all the new kinds of the level in one window), and the profile remembers each kind
// ("Met.<name>") so it never comes again. Level 1 shows none: its hand tutorial teaches the first
// goal, which counts as met there. A level already won has nothing new to tell either.
//
// The window is one the game opens by itself: it waits until the level is in play and no window
// the player opened is showing; while it shows, the level waits (WindowStack::LevelHeld). Only a
// player's run shows it: the front end turns it on with Allow, so the simulator, the board lab,
// replays, autoplay and pictures never meet it.
//
//   FirstMeeting::Allow(world, true);                   // the game binary, for a player's run
//   canvasGlobal->AddComponent<FirstMeeting>()->window = hintWindow;  // the level screen
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Image;
class World;
struct MeetingKind;

class FirstMeeting : public Component {
  public:
    static constexpr const char* kWindow = "FirstMeeting";

    // The window and its parts, from the layout: a row per kind of MeetingKinds(), in that order.
    Ref<GameObject> window;
    std::vector<Ref<GameObject>> rows;
    Ref<Image> panel;  // the panel picture, sized to the rows shown
    Ref<GameObject> title, close, ok;
    // Canvas pixels: a row's height, the room above the rows (the title) and below them (the
    // button), and the tallest panel (rows shrink to keep within it).
    float rowHeight = 140, above = 150, below = 170, tallest = 1100;

    // Whether this world's runs show the hints; off until a front end says so.
    static void Allow(World& world, bool on);
    static bool Allowed(const World& world);

    void OnEnable() override;
    void OnDisable() override;

    // The kinds of the level in the controller that the player has not met yet.
    std::vector<const MeetingKind*> NewKinds() const;
    // The level controller has loaded a board: what is new in it is shown once the level plays.
    void CheckLevel();
    // Fills the window with one row for each kind and lays it out (it is not shown).
    void Fill(const std::vector<const MeetingKind*>& kinds);
    // Fills and shows it, and remembers the kinds as met.
    void Show(const std::vector<const MeetingKind*>& kinds);

    bool waiting() const { return waiting_.IsValid() && !waiting_.IsDone(); }

  private:
    struct Switch {
        bool on = false;
    };
    bool Met(const MeetingKind& kind) const;
    void MarkMet(const std::vector<const MeetingKind*>& kinds);
    Task ShowWhenFree(std::vector<const MeetingKind*> kinds, int level);

    uint32_t loadedToken_ = 0;
    Task waiting_;
    // The panel's height as built and the gaps of the title, the close and the button from its
    // edges, kept when the panel is sized to its rows.
    float builtHeight_ = 0, titleGap_ = 0, closeGap_ = 0, okGap_ = 0;
};

}  // namespace vo
