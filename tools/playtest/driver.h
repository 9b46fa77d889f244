#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "app/options.h"
#include "content/content.h"
#include "engine/input/input.h"
#include "platform/data/preferences.h"
#include "platform/display/offscreen_surface.h"
#include "platform/online/remote_backend.h"
#include "playtest/sight.h"
#include "playtest/temporary_folder.h"

namespace playtest {

/// How the game is launched. Whatever is changed counts from the next `Driver::Boot`.
struct LaunchSetup {
  app::Options options;  ///< Without a data folder, the driver's temporary one serves.

  /// Stored before the next launch, and then forgotten: a later one finds what the game has made of them.
  platform::PreferenceMap prefs;

  /// Unless there are none, these are the remote configuration.
  platform::RemoteTable remoteKeys;

  /// May replace services. It runs before the engine exists.
  std::function<void(platform::Services&)> prepareServices;

  std::function<void()> registerContent = content::Register;
};

/// Runs the real game without a window, frame by frame, and acts on it only as a finger can. Names and
/// pixels are those of sight.h. What cannot be done throws `Failure`.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatience = 10;  ///< Seconds that a wait for something lasts unless told otherwise.

  /// A finger waits at most this long for what has just appeared under it to take presses, as a player
  /// takes a moment to see it.
  static constexpr double kReaction = 1;
  static constexpr engine::UtcTime kDefaultDate =
      std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(10);

  LaunchSetup setup;

  explicit Driver(std::uint32_t seed = 1, engine::UtcTime date = kDefaultDate);
  virtual ~Driver();

  /// Sets up a player who has been shown everything once and has no daily gift waiting.
  void SkipIntroductions();

  /// Quits the game if it runs, launches it and runs its first frame. Throws `engine::LaunchError`.
  void Boot();
  void Quit();

  std::filesystem::path DataFolder() const { return setup.options.dataFolder.value_or(scratch.Path()); }

  /// Faults counted since the driver was made.
  int Faults() const;

  /// Seconds stepped since the driver was made, whatever the time scale.
  double Elapsed() const { return clock.Seconds(); }

  virtual void Frame();
  void Frames(long count);
  void Wait(double seconds);

  /// Steps until an element is visible, or until the condition holds.
  void Until(std::string_view name, double seconds = kPatience);
  void Until(const std::function<bool()>& condition, double seconds = kPatience);

  /// Takes two frames; in the second the finger is lifted. First waits, as in `kReaction`, for a panel that
  /// has just been shown there.
  void Tap(std::string_view name) { Hold(name, 0); }
  void Tap(engine::Vec2 pixel) { Hold(pixel, 0); }
  void Hold(std::string_view name, double seconds);
  void Hold(engine::Vec2 pixel, double seconds);
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

  /// One frame with any event: a key, the wheel, a second finger, a change of focus.
  void Send(const engine::InputEvent& event);

  /// Moves the date of the device and of the embedded time server. No time passes for the game.
  void MoveClock(std::chrono::seconds amount) { clock.SetUtcNow(clock.UtcNow() + amount); }

  /// Lasts across launches, and may be set before the first.
  void SetNetwork(bool connected);

  /// Draws the game as it stands. The first time makes the GL context. `showLast` is as for
  /// `engine::DrawFrame`.
  void Draw(const std::function<void()>& showLast = {});

  platform::Picture Shot();
  void Shot(const std::filesystem::path& file) { platform::SavePng(Shot(), file); }

 protected:
  engine::VirtualScreen screen;  ///< Each launch sets it from the options.

 private:
  bool StepUntil(const std::function<bool()>& condition, double seconds);
  void Press(engine::Vec2 pixel, double seconds);
  void Finger(engine::TouchPhase phase, engine::Vec2 pixel) { Send(engine::TouchEvent{0, phase, pixel}); }

  engine::SteppedClock clock;
  engine::SeededEntropy entropy;
  engine::ScriptedInput input;
  TemporaryFolder scratch;
  int earlierFaults;
  bool online = true;
  std::optional<platform::OffscreenSurface> surface;  // Outlives the game, whose GL objects are in it.
  std::unique_ptr<platform::Services> services;
  std::optional<app::Game> game;
};

}  // namespace playtest
