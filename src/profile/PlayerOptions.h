// The player's comfort options, kept in the preference store under keys of the game's own:
// reduce motion (no shaking, short and straight flights, no flashes), the game speed (normal, or
// relaxed: everything animates slower, never faster than the rules' own timing) and tap-tap
// swapping (tap a fruit, then its neighbour) beside dragging. They are read when asked, so a
// change in the settings window counts from the next effect on; every change is saved at once.
//
//   if (PlayerOptions::ReduceMotion()) seconds *= PlayerOptions::kShortFlight;
//   PlayerOptions::SetSpeed(GameSpeed::Relaxed);  // stored, saved, applied to game time
#pragma once

namespace vo {

class World;

enum class GameSpeed { Normal = 0, Relaxed = 1 };

class PlayerOptions {
  public:
    // Game time per real second when relaxed: animations, falls and timers take 1 / 0.7 as long.
    static constexpr float kRelaxedPace = 0.7f;
    // What is left of a flight's length with reduced motion.
    static constexpr float kShortFlight = 0.5f;
    // How bright a burst or beam may get with reduced motion: a glow, not a flash.
    static constexpr float kCalmGlow = 0.3f;

    // The stored options of the current world; the defaults without a world or a stored value.
    static bool ReduceMotion();
    static GameSpeed Speed();
    static bool TapToSwap();

    // Store and save; the speed is applied to game time at once.
    static void SetReduceMotion(bool on);
    static void SetSpeed(GameSpeed speed);
    static void SetTapToSwap(bool on);

    // Game seconds per real second at a speed: 1 for normal, less when relaxed, never above 1.
    static float Pace(GameSpeed speed);
    // Puts the stored speed into the world's time scale. Game time that something has stopped
    // (a time scale of 0) stays stopped.
    static void Apply(World& world);
};

}  // namespace vo
