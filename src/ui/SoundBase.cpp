/*
 * Awake claims the class-wide slots for the first holder, reads the sound switch and fills the
 * clip members by name. Playing then goes two ways: game code passes a member pointer to the
 * static helpers, which look up Instance, while the cue methods turn a name into such a pointer
 * first. Both end in PlayOneShot, which drops an invalid clip, so a sound that was not found is
 * silent. The switch is tested only in PlayIfOn; the other helpers play whatever it says.
 */
#include "ui/SoundBase.h"

#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

// Numbering must start at 0 and have no gaps: with _0, _1 and _3 present, only the first two are
// loaded.
std::vector<AudioClip> FindList(const AudioSystem& audio, std::string_view name) {
    std::vector<AudioClip> out;
    for (int i = 0;; ++i) {
        AudioClip c = audio.Find(std::string(name) + "_" + std::to_string(i));
        if (!c.valid()) break;
        out.push_back(c);
    }
    return out;
}

}  // namespace

void SoundBase::Awake() {
    // A later copy leaves before it touches the slots or loads clips, so the first holder keeps
    // serving.
    if (Instance && Instance != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    // This second slot is what callers of the SoundCues interface reach the holder through, so it
    // is set and cleared together with Instance.
    holder = this;
    world().DontDestroyOnLoad(gameObject());
    soundIsOn = world().prefs.GetInt(PrefKeys::Sound, 1) != 0;
    LoadClips();
}

void SoundBase::OnDestroy() {
    // The checks matter for a duplicate: its end must not clear slots that belong to the surviving
    // holder.
    if (Instance == this) Instance = nullptr;
    if (holder == this) holder = nullptr;
}

void SoundBase::LoadClips() {
    const AudioSystem& a = world().audio;
    click = a.Find("click");
    swish = FindList(a, "swish");
    drop = FindList(a, "drop");
    alert = a.Find("alert");
    timeOut = a.Find("timeOut");
    star = FindList(a, "star");
    gameOver = FindList(a, "gameOver");
    cash = a.Find("cash");
    destroy = FindList(a, "destroy");
    boostBomb = a.Find("boostBomb");
    boostColorReplace = a.Find("boostColorReplace");
    explosion = a.Find("explosion");
    getStarIngr = a.Find("getStarIngr");
    strippedExplosion = a.Find("strippedExplosion");
    destroyPackage = a.Find("destroyPackage");
    colorBombExpl = a.Find("colorBombExpl");
    appearStipedColorBomb = a.Find("appearStipedColorBomb");
    appearPackage = a.Find("appearPackage");
    block_destroy = a.Find("block_destroy");
    crate_knock = a.Find("crate_knock");
    crate_break = a.Find("crate_break");
    jam_squelch = a.Find("jam_squelch");
    jam_spread = a.Find("jam_spread");
    wrongMatch = a.Find("wrongMatch");
    portal = a.Find("portal");
    noMatch = a.Find("noMatch");
    complete = FindList(a, "complete");
    belt = a.Find("belt");
}

void SoundBase::PlayOneShot(AudioClip clip) {
    if (!clip.valid()) return;
    if (auto* source = gameObject()->GetComponent<AudioSource>())
        source->PlayOneShot(clip);
    else
        world().audio.PlayOneShot(clip);
}

// Taking a member pointer instead of a clip lets the caller name a sound without having a holder;
// the clip is read only once Instance is known to exist.
void SoundBase::Play(AudioClip SoundBase::*clip) {
    if (SoundBase* s = Instance) s->PlayOneShot(s->*clip);
}

// Only single clips are in this table. A list name such as "destroy" matches nothing here and
// plays nothing; it has to come through PlayEntryCue or PlayVariantCue. A new single clip needs a
// line here as well as in LoadClips.
void SoundBase::PlayCue(std::string_view clip) {
    static constexpr std::pair<std::string_view, AudioClip SoundBase::*> kSingleClips[] = {
        {"click", &SoundBase::click},
        {"alert", &SoundBase::alert},
        {"timeOut", &SoundBase::timeOut},
        {"cash", &SoundBase::cash},
        {"boostBomb", &SoundBase::boostBomb},
        {"boostColorReplace", &SoundBase::boostColorReplace},
        {"explosion", &SoundBase::explosion},
        {"getStarIngr", &SoundBase::getStarIngr},
        {"strippedExplosion", &SoundBase::strippedExplosion},
        {"destroyPackage", &SoundBase::destroyPackage},
        {"colorBombExpl", &SoundBase::colorBombExpl},
        {"appearStipedColorBomb", &SoundBase::appearStipedColorBomb},
        {"appearPackage", &SoundBase::appearPackage},
        {"block_destroy", &SoundBase::block_destroy},
        {"crate_knock", &SoundBase::crate_knock},
        {"crate_break", &SoundBase::crate_break},
        {"jam_squelch", &SoundBase::jam_squelch},
        {"jam_spread", &SoundBase::jam_spread},
        {"wrongMatch", &SoundBase::wrongMatch},
        {"portal", &SoundBase::portal},
        {"noMatch", &SoundBase::noMatch},
        {"belt", &SoundBase::belt},
    };
    for (const auto& [name, member] : kSingleClips)
        if (name == clip) {
            PlayOneShot(this->*member);
            return;
        }
}

// The result points to a member, not to a list, so it can be resolved without a holder and applied
// to Instance later.
std::vector<AudioClip> SoundBase::*SoundBase::ListNamed(std::string_view list) {
    static constexpr std::pair<std::string_view, std::vector<AudioClip> SoundBase::*> kLists[] = {
        {"swish", &SoundBase::swish},     {"drop", &SoundBase::drop},
        {"star", &SoundBase::star},       {"gameOver", &SoundBase::gameOver},
        {"destroy", &SoundBase::destroy}, {"complete", &SoundBase::complete},
    };
    for (const auto& [name, member] : kLists)
        if (name == list) return member;
    return nullptr;
}

void SoundBase::PlayEntryCue(std::string_view list, int index) {
    if (auto member = ListNamed(list)) PlayEntry(member, index);
}

void SoundBase::PlayVariantCue(std::string_view list) {
    if (auto member = ListNamed(list)) PlayRandom(member);
}

void SoundBase::PlayIfOn(AudioClip SoundBase::*clip) {
    if (SoundIsOn()) Play(clip);
}

void SoundBase::PlayRandom(std::vector<AudioClip> SoundBase::*list) {
    SoundBase* s = Instance;
    if (!s) return;
    const auto& clips = s->*list;
    if (clips.empty()) return;
    uint32_t& x = s->variant_;
    // A xorshift step: the state starts nonzero and these shifts never bring it to zero, where it
    // would stick. The remainder then picks the entry, so with three clips a state of 10 gives
    // entry 1. The state moves on only when there is a clip to choose.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s->PlayOneShot(clips[x % clips.size()]);
}

void SoundBase::PlayEntry(std::vector<AudioClip> SoundBase::*list, int index) {
    SoundBase* s = Instance;
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    if (!s || index < 0) return;
    const auto& clips = s->*list;
    if (static_cast<size_t>(index) < clips.size())
        s->PlayOneShot(clips[static_cast<size_t>(index)]);
}

}  // namespace vo
