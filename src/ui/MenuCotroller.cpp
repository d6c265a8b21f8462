/*
 * Runs the menu's quit question, the sound and music switches, and sharing with its short note.
 * Start sets the "off" marks from the stored preferences. From then on a mark's visibility is the
 * state a switch reads: a tap flips the mark, then the InitScript flag and the preference follow
 * it. Start therefore has to run before the first tap, or the mark may disagree with the store.
 */
#include "ui/MenuCotroller.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/AudioPlayers.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "ui/SoundBase.h"

namespace vo {

namespace {
constexpr float kToastSeconds = 2.5f;
}

GameObject* MenuCotroller::Marker(const char* path) const {
    GameObject* holder = buttonCotroller.Get();
    return holder ? holder->transform.Find(path) : nullptr;
}

void MenuCotroller::Awake() {
    world().app.targetFrameRate = 60;
}

void MenuCotroller::Start() {
    World& w = world();
    w.app.keepAwake = true;
    if (Label* t = Titletext.Get()) t->text = DialogTitle;
    if (Label* m = MessageText.Get()) m->text = DialogMsg;
    const PreferenceStore& p = w.prefs;
    const bool soundStored = p.HasKey(PrefKeys::Sound);
    // A missing key counts as on, so a new profile starts with sound; only a stored 0 turns it
    // off.
    const bool soundOn = !soundStored || p.GetInt(PrefKeys::Sound) != 0;
    if (GameObject* off = Marker("Sound/SoundOff")) off->SetActive(!soundOn);
    if (SoundBase* s = SoundBase::Instance) s->soundIsOn = soundOn;
    if (GameObject* off = Marker("Music/MusicOff"))
        off->SetActive(p.HasKey(PrefKeys::Music) && p.GetInt(PrefKeys::Music) == 0);
    subject = w.app.displayName.empty() ? subject : w.app.displayName;
}

// The result tells whether there was a question to open or close; false leaves the key unused.
bool MenuCotroller::Back() {
    GameObject* popup = PopupAlert.Get();
    if (!popup) return false;
    if (popup->activeSelf()) {
        // The back key on the question is its No.
        Debug::Log("MD - Dialog is showing");
        ClosePopup();
    } else {
        ShowPopup();
    }
    return true;
}

void MenuCotroller::ShowPopup() {
    if (GameObject* popup = PopupAlert.Get()) popup->SetActive(true);
}

void MenuCotroller::ClosePopup() {
    if (GameObject* popup = PopupAlert.Get()) popup->SetActive(false);
}

void MenuCotroller::OkPress() {
    Exit();
}

Task MenuCotroller::Exit() {
    ClosePopup();
    // Lets the frame in which the question closes come to its end before the save and the quit.
    co_await WaitForEndOfFrame{};
    // Whatever is unsaved goes to the store before the game leaves.
    world().prefs.Save();
    world().app.Quit();
}

void MenuCotroller::OpenMyStore() {
    Debug::Log("MoreApps " + moreApps);
    world().app.OpenUrl(moreApps);
}

// A visible mark means sound is off, so the tap turns it on. The volume doubles as the stored
// value and has to stay 0 or 1: the cast to int would store 0.5 as 0, which reads as off.
void MenuCotroller::SoundOff(GameObject* Off) {
    if (!Off) return;
    World& w = world();
    AudioSource* player = AudioPlayers::Find(w, AudioPlayers::kSoundObject);
    float volume = 0;
    if (Off->activeSelf()) {
        volume = 1;
        if (InitScript::Instance) InitScript::sound = true;
        Off->SetActive(false);
    } else {
        if (InitScript::Instance) InitScript::sound = false;
        Off->SetActive(true);
    }
    if (player) player->volume = volume;
    w.prefs.SetInt(PrefKeys::Sound, static_cast<int>(volume));
    w.prefs.Save();
    // SoundBase follows the value read back from the store, so the two agree.
    const int stored = w.prefs.GetInt(PrefKeys::Sound);
    Debug::Log("Sound - " + std::to_string(stored));
    if (SoundBase* s = SoundBase::Instance) s->soundIsOn = stored != 0;
}

void MenuCotroller::MusicOff(GameObject* Off) {
    if (!Off) return;
    PreferenceStore& p = world().prefs;
    if (Off->activeSelf()) {
        if (InitScript::Instance) InitScript::music = true;
        Off->SetActive(false);
        p.SetInt(PrefKeys::Music, 1);
    } else {
        if (InitScript::Instance) InitScript::music = false;
        Off->SetActive(true);
        p.SetInt(PrefKeys::Music, 0);
    }
    p.Save();
}

void MenuCotroller::onShareTouched() {
    Debug::Log("shareText " + ShareText + " Gamelink " + ShareUrl + "Subject " + subject);
    ShareRequest request;
    request.type = "text/plain";
    request.text = ShareText + ShareUrl;
    request.subject = subject;
    request.title = "Share Via";
    request.chooser = true;
    // An empty answer means there is nothing to tell the player.
    const std::string note = world().app.Share(request);
    if (!note.empty()) ShowToast(note);
}

Task MenuCotroller::ShowToast(std::string text) {
    Ref<GameObject> box = toastBox;
    if (!box) co_return;
    // Each note takes the next number, and only the latest may hide the box. With shares at 0 and
    // 1 seconds, the first wakes at 2.5, finds 2 instead of its 1 and leaves the box; the second
    // hides it at 3.5.
    const int serial = ++toastSerial_;
    if (Label* l = toast.Get()) l->text = std::move(text);
    box->SetActive(true);
    co_await WaitForSeconds{kToastSeconds};
    // A later share keeps its own note up for its full time.
    if (GameObject* b = box.Get(); b && serial == toastSerial_) b->SetActive(false);
}

}  // namespace vo
