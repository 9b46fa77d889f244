/*
 * Keeps the times of the current frame in one shared `Times`. `BeginFrame` opens a frame and adds
 * its scaled length to `unstepped`; `NextStep` is then called until it returns false, and takes
 * one physics step out of that store each time. What is left carries over to the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine::time {
namespace {

struct Times {
  double now = 0;
  double realNow = 0;
  double delta = 0;
  double realDelta = 0;
  double unstepped = 0;
  long frames = 0;
  float scale = 1;
  int targetFrameRate = 60;
  bool inStep = false;
};

Times& State() { return Global<Times>(); }

}  // namespace

float Delta() { return State().inStep ? kPhysicsStep : static_cast<float>(State().delta); }
double FrameDelta() { return State().delta; }
double RealFrameDelta() { return State().realDelta; }
double Now() { return State().now; }
double RealNow() { return State().realNow; }
// The tolerance in `NextStep` can leave `unstepped` slightly below zero, which the clamp hides.
float StepFraction() { return std::clamp(static_cast<float>(State().unstepped / kPhysicsStep), 0.f, 1.f); }
long FrameCount() { return State().frames; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(0.f, scale); }
int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(1, framesPerSecond); }

void detail::BeginFrame(double realDelta) {
  Times& times = State();
  times.realDelta = std::clamp(realDelta, 0.0, kLongestFrame);
  times.realNow += times.realDelta;
  times.delta = times.realDelta * times.scale;
  times.now += times.delta;
  times.unstepped += times.delta;
  ++times.frames;
}

bool detail::NextStep() {
  Times& times = State();
  // The failing last call also clears `inStep`, which brings `Delta` back to the frame's length.
  // From an empty store, a frame of 0.05 s gives two steps and leaves 0.01 s, a `StepFraction` of
  // 0.5.
  times.inStep = times.unstepped >= kPhysicsStep - kTolerance;
  if (times.inStep) times.unstepped -= kPhysicsStep;
  return times.inStep;
}

}  // namespace engine::time
