#pragma once

/// The times of the current frame, in seconds. Game time runs at the time scale; real time ignores it.
namespace engine::time {

inline constexpr float kPhysicsStep = 0.02f;

/// A longer frame counts as this long.
inline constexpr double kLongestFrame = 0.1;

/// A duration has run out when less than this is left, so that six frames of 1/60 s make 0.1f s.
inline constexpr double kTolerance = 1e-6;

/// The length of this frame in game time; inside a physics step, the step's length.
float Delta();

/// The length of this frame. The game-time form uses the time scale with which the frame began.
double FrameDelta();
double RealFrameDelta();

/// Game time since the launch.
double Now();

/// Real time since the launch, made of the frames' clamped lengths.
double RealNow();

/// How far this frame lies between the last physics step and the next, from 0 to 1.
float StepFraction();

/// Frames begun since the launch.
long FrameCount();

/// A change counts from the next frame.
float Scale();
void SetScale(float scale);

/// Frames per second at which a window is paced.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

namespace detail {

void BeginFrame(double realDelta);

/// Enters the next physics step that is due in this frame; false when there is none left.
bool NextStep();

}  // namespace detail
}  // namespace engine::time
