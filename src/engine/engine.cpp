/*
 * Owns the one running engine and fixes the order in which a frame's parts run. Input comes before
 * the physics steps, these before the frame and late handlers, and drawing after all of them.
 * Construction and destruction both clear the globals, so no launch inherits state from another.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/core/launch_failure.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/immediate.h"
#include "engine/ui/pointer_events.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(engine::Devices devices) : devices(devices), lastFrameTime(devices.clock.Seconds()) {
  if (current) throw std::logic_error("There is an engine already");
  detail::DestroyGlobals();
  current = this;
  random::Reseed(random::FreshSeed());
}

Engine::~Engine() {
  // Objects are destroyed while `current` and the globals still exist, so that their teardown and
  // the `frameEnded` handlers can use both.
  World::Get().DestroyEverything();
  frameEnded();
  detail::DestroyGlobals();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("There is no engine");
  return *current;
}

void Engine::RunFrame() {
  World& world = World::Get();
  const double now = devices.clock.Seconds();
  // The exchange stores the new time as it reads the old one; the first frame is measured from the
  // constructor.
  time::detail::BeginFrame(now - std::exchange(lastFrameTime, now));

  scenes::detail::LoadRequested();
  frameBegan();

  input::detail::BeginFrame(devices.input, immediate::detail::Covers);
  ui::detail::DispatchPointerEvents();

  world.StartPending();

  // Runs no step in a short frame and several in a long one.
  while (time::detail::NextStep()) {
    world.RunStepHandlers();
    tween::detail::Update(UpdateType::Step);

    physics::detail::Step();

    detail::ResumeRoutines(detail::RoutinePhase::Step);
  }

  physics::detail::Present();
  world.RunFrameHandlers();
  tween::detail::Update(UpdateType::Frame);

  detail::ResumeRoutines(detail::RoutinePhase::Frame);
  // What this frame has made or shown is set up before anybody sees it.
  world.StartPending();
  world.RunLateHandlers();

  immediate::detail::RunPass();
  drawing();
  detail::ResumeRoutines(detail::RoutinePhase::EndOfFrame);
  world.DestroyDue();
  audio::detail::Update();
  frameEnded();
  // Thrown last, so that the frame's cleanup and its `frameEnded` handlers have run. The error
  // stays stored here.
  if (const auto& error = Global<detail::LaunchFailure>().error) std::rethrow_exception(error);
}

}  // namespace engine
