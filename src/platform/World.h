// One world per thread: the object tree of the current screen plus the survivors of screen
// changes, the scheduler, time, random, log and the services of the back end. Class-wide state of
// the game (`LevelManager::THIS`, the profile's counters) lives in the world's context store, so
// a simulator can run many worlds side by side and each new world starts clean.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdNetworks.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/ContextStore.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scheduler.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace vo {

class Animator;
class Camera;
class Canvas;
class Collider2D;

// Draws a finished frame: the SDL back end in a window, the browser back end on a page; headless
// worlds have none.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void Render(World& world) = 0;
};

class World {
    // First, so that it is gone last: components still clear their class-wide references while
    // the rest of the world is taken down.
    ContextStore context_;

  public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // One value per type, kept for this world only: the class-wide state of the game's classes
    // (see platform/ClassWide.h).
    ContextStore& ctx() { return context_; }
    const ContextStore& ctx() const { return context_; }

    // Objects. A null parent puts the object at the top of the current screen.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // Deferred: the object is destroyed at the end of the frame in which `delay` seconds of game
    // time have passed. Destroying twice is harmless.
    void Destroy(GameObject* obj, float delay = 0);
    void Destroy(Component* c);
    // An active object by name, or by slash path from a top-level object; null when none.
    GameObject* Find(std::string_view nameOrPath) const;
    // Like Find, but inactive objects count too.
    GameObject* FindIncludingInactive(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto* root : {persistent_, scene_})
            if (auto* t = root->template GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    // The object (a top-level one) survives screen changes.
    void DontDestroyOnLoad(GameObject* obj);
    bool IsSurvivor(const GameObject* obj) const;
    GameObject* sceneRoot() const { return scene_; }
    GameObject* persistentRoot() const { return persistent_; }

    // Screens: builders by name; LoadScreen takes effect at the end of the frame.
    void RegisterScreen(std::string name, std::function<void(World&)> build);
    void LoadScreen(std::string_view name);
    void LoadScreenNow(std::string_view name);
    const std::string& currentScreen() const { return screen_; }

    // One frame of `realDelta` seconds of real time, in the engine's frame order.
    void Frame(float realDelta);
    void NotifyPause(bool paused);
    void NotifyQuit();

    TimeState time;
    Rng random;
    Log log;
    ResourceStore resources;
    InputState input;
    PreferenceStore prefs;
    SpriteStore sprites;
    AudioSystem audio;
    AppServices app;
    AdNetworks ads;  // the ad networks of the build; empty when it has none
    StoreService store{this};
    TweenSystem tweens;
    UiPointerState ui;
    Scheduler scheduler{*this};
    RenderBackend* renderer = nullptr;
    Vec2 screenSize{720, 1280};  // logical pixels
    bool paused = false;         // the app is away (NotifyPause); game time is stopped meanwhile
    // False where nobody looks (the simulator's runs): motion that only pleases the eye, such as a
    // resting fruit's breathing, stands still. What the rules see, random draws included, is the
    // same either way.
    bool idleMotion = true;

    // Registries kept by the components themselves.
    std::vector<Camera*> cameras;
    Camera* mainCamera = nullptr;
    std::vector<Collider2D*> colliders;
    std::vector<Canvas*> canvases;
    std::vector<Animator*> animators;  // every animator, asleep or not
    size_t objectCount() const { return objectCount_; }
    uint64_t frameIndex() const { return time.frameCount; }

  private:
    float pausedTimeScale_ = 1;  // the time scale to go back to when the app returns
    friend class GameObject;
    friend class Component;
    friend class Animator;
    // The animators that are stepped: awake ones, in the order they first awoke, so that their
    // events fire in the same order whichever of them slept in between.
    void AddStepped(Animator* a);
    void RemoveStepped(Animator* a);
    friend struct Transform;
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    void RunPhase(int phase);
    void SetUpdateResting(Component* c, bool resting);
    void OnActivated(GameObject* obj);
    void MoveLast(GameObject* obj);
    void OnDeactivated(GameObject* obj);
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void FlushDestroyQueue();
    void CompactLists();
    void AnimatorPhase(float dt, float unscaledDt);

    GameObject* persistent_;
    GameObject* scene_;
    std::string screen_;
    std::string pendingScreen_;
    std::map<std::string, std::function<void(World&)>, std::less<>> screens_;
    std::vector<Component*> lists_[3];
    // Beside the Update list, one a slot: the component rests (RestUpdate) and is passed over.
    std::vector<uint8_t> updateResting_;
    std::vector<Animator*> stepped_;  // null: left the list during a walk
    size_t steppedCursor_ = 0;        // the one being stepped while steppingAnimators_
    bool steppingAnimators_ = false;
    uint64_t animatorOrder_ = 0;
    bool listsDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    // Showing an object walks its children by index: reordering them then waits for the walk.
    int activationWalks_ = 0;
    std::vector<Ref<GameObject>> moveLastAfterWalk_;
    struct PendingDestroy {
        Ref<GameObject> obj;
        Ref<Component> comp;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> dueBuffer_;
    size_t objectCount_ = 0;
    uint64_t transformStamps_ = 0;  // handed out to world transforms as they are worked out
    World* previous_ = nullptr;
};

}  // namespace vo
