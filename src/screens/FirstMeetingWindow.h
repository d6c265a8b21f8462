// The first-meeting hint "FirstMeeting" under "CanvasGlobal": a row for every kind a level can
// ask of the player (its picture, its name and how to beat it), of which the rows of the kinds a
// level brings new are shown; a close button in the corner that the back key presses, and "Got
// it" below. Starts hidden; its FirstMeeting component goes on the menu root, which stays shown.
#pragma once

namespace vo {

class FirstMeeting;
class GameObject;

namespace screens {

FirstMeeting* BuildFirstMeetingWindow(GameObject* canvasGlobal);

}  // namespace screens
}  // namespace vo
