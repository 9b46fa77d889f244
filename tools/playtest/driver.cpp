/*
 * Launches the game, steps it on a clock of its own and feeds it touches as input events. Waits,
 * presses and drags all come down to Frame, which is virtual, so a derived driver takes part in
 * each step, even the first one inside Boot. Frame throws unless Boot has run. Drawing is separate
 * from stepping and moves no time.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/raycast.h"
#include "platform/culture.h"
#include "platform/services.h"

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Rounds to the nearest frame: 0.25 s is 15 frames, and 0.008 s is none.
long FramesIn(double seconds) { return std::lround(seconds / Driver::kFrame); }

void Store(const platform::PreferenceMap& values, platform::Preferences& preferences) {
  for (const auto& [key, value] : values) {
    if (const auto* whole = std::get_if<int>(&value)) preferences.SetInt(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) preferences.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) preferences.SetString(key, *text);
  }
}

}  // namespace

Driver::Driver(std::uint32_t seed, engine::UtcTime date)
    : clock(date), entropy(seed), earlierFaults(engine::log::FaultCount()) {}

// Members go in reverse order of declaration: the game, its services, the surface, and later the
// temporary folder.
Driver::~Driver() = default;

// Call it before Boot. The preferences serve one launch, as Boot takes them out of the setup,
// while the remote key stays for later ones.
void Driver::SkipIntroductions() {
  for (const char* flag : {"ExtraBrickTutorial", "CardPanelActive", "spin_count"}) setup.prefs[flag] = 1;
  setup.prefs["tutorial_index"] = 1002;
  setup.prefs["first_open"] = "true";
  setup.remoteKeys.emplace_back("daily_gift_panel_active", "false");
}

void Driver::Boot() {
  Quit();
  // A copy, so that the folder filled in here does not become part of the setup.
  app::Options options = setup.options;
  options.dataFolder = DataFolder();
  screen.info = options.screen.Describe(options.screen.SizeOrDefault());

  services = app::OpenServices(options);
  services->network.SetConnected(online);
  Store(std::exchange(setup.prefs, {}), services->preferences);
  if (!setup.remoteKeys.empty()) {
    services->remoteConfig.backend = std::make_unique<platform::FixedRemoteBackend>(setup.remoteKeys);
  }
  // Comes after the steps above, so what it replaces or changes has the last word before the game
  // is made.
  if (setup.prepareServices) setup.prepareServices(*services);

  // So that a run shows the same texts on every machine.
  platform::Culture::SetCurrent(platform::Culture::EnglishUs());
  game.emplace(*services, engine::Devices{clock, entropy, screen, input}, setup.registerContent);
  Frame();
}

void Driver::Quit() {
  // The game was built on the services, so it has to go first.
  game.reset();
  services.reset();
}

int Driver::Faults() const { return engine::log::FaultCount() - earlierFaults; }

void Driver::Frame() {
  if (!game) throw Failure("The game is not running");
  // The clock moves first, so the game runs the frame at its new time.
  clock.Advance(kFrame);
  game->RunFrame();
}

void Driver::Frames(long count) {
  for (long i = 0; i < count; ++i) Frame();
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

// The condition is checked before each step and once more after the last. 10 s allows 600 frames
// and 601 checks, and 0 s checks once without stepping.
bool Driver::StepUntil(const std::function<bool()>& condition, double seconds) {
  for (long left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::Until(std::string_view name, double seconds) {
  if (StepUntil([&] { return IsVisible(name); }, seconds)) return;
  throw Failure(fmt::format("{} did not appear within {} s", name, seconds));
}

void Driver::Until(const std::function<bool()>& condition, double seconds) {
  if (!StepUntil(condition, seconds)) throw Failure(fmt::format("Waited {} s in vain", seconds));
}

void Driver::Send(const engine::InputEvent& event) {
  input.Push(event);
  Frame();
}

void Driver::Press(Vec2 pixel, double seconds) {
  if (!engine::Rect{0, 0, static_cast<float>(screen.info.width), static_cast<float>(screen.info.height)}
           .Contains(pixel)) {
    throw Failure("That point is outside the screen");
  }
  // The result is not used: if the spot is still settling after that time, the finger goes down
  // anyway.
  StepUntil([&] { return !engine::ui::IsSettlingAt(pixel); }, kReaction);
  Finger(TouchPhase::Began, pixel);
  // The touch above has already taken one frame. Half a second is 30 frames, so 29 remain; for a
  // tap the count is -1 and none are run.
  Frames(FramesIn(seconds) - 1);
}

void Driver::Hold(std::string_view name, double seconds) {
  StepUntil(
      [&] {
        // An element that is visible but has no point to touch is waited for. One that is not
        // visible ends the wait at once.
        const auto pixel = TouchPoint(Find(name));
        return pixel ? !engine::ui::IsSettlingAt(*pixel) : !IsVisible(name);
      },
      kReaction);
  // Looked up again, because the frames stepped while waiting may have changed the scene.
  const engine::Ref<engine::SceneObject> object = Find(name);
  const auto pixel = TouchPoint(*object);
  if (!pixel) throw Failure(fmt::format("{} {}", PathOf(*object), Obstacle(*object)));
  Press(*pixel, seconds);
  // The finger stays on an element that is sliding or growing into place.
  const bool slippedOff = object && !Touches(*pixel, *object);
  Finger(TouchPhase::Ended, slippedOff ? TouchPoint(*object).value_or(*pixel) : *pixel);
}

void Driver::Hold(Vec2 pixel, double seconds) {
  Press(pixel, seconds);
  Finger(TouchPhase::Ended, pixel);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from, 0);
  // At least one move, which also keeps the division below from being by zero. 0.1 s makes 6
  // moves, and 8 frames with the press and the lift.
  const long steps = std::max(FramesIn(seconds), 1L);
  for (long step = 1; step <= steps; ++step) {
    Finger(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(step) / steps));
  }
  Finger(TouchPhase::Ended, to);
}

void Driver::SetNetwork(bool connected) {
  // Kept for the next Boot, which makes new services and applies it to them.
  online = connected;
  if (services) services->network.SetConnected(connected);
}

void Driver::Draw(const std::function<void()>& showLast) {
  // The surface has to exist before the frame is drawn. It is kept across launches, and resized
  // because a launch may have changed the screen.
  if (surface) {
    surface->Resize(screen.info.width, screen.info.height);
  } else {
    surface.emplace(screen.info.width, screen.info.height);
  }
  engine::DrawFrame(showLast);
}

platform::Picture Driver::Shot() {
  Draw();
  return surface->ReadPixels();
}

}  // namespace playtest
