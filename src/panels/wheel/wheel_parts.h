#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct WheelSlotInfo;

/// Shows one prize on the disc.
class WheelSlot final : public engine::Component {
 public:
  engine::Ref<engine::Text> textMesh;
  engine::Ref<engine::Image> icon;

  void Init(const WheelSlotInfo& slotInfo);
};

/// One bulb of the wheel's frame.
class WheelLight final : public engine::Component {
 public:
  engine::Ref<engine::Image> lightGlow;

  /// Glows and fades until the tween with that id is killed, and is dark again then.
  void Twinkle(float delay, engine::TweenId id);

 private:
  void OnCreate() override { lightGlow->color.a = 0; }
};
