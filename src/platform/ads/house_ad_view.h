#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace platform {

/// Stands on the root of a house advertisement's template, and names the parts that the service works.
/// Each of them is optional.
class HouseAdView final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Button>> closeButtons;
  engine::Ref<engine::SceneObject> duringCountdown;
  engine::Ref<engine::SceneObject> afterCountdown;  ///< Takes the other one's place at the end.
  engine::Ref<engine::Text> secondsLeft;
  engine::Ref<engine::Slider> progress;

  engine::Action<> closeRequested;
  bool paused = false;  ///< Holds the countdown.

  /// In real time.
  void CountDown(double seconds, engine::Action<> done);

 private:
  void OnCreate() override;
  engine::Routine Count(double seconds, engine::Action<> done);
};

}  // namespace platform
