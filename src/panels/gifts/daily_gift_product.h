#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DailyGiftItemScriptable;

/// One day's card in the calendar.
class DailyGiftProduct final : public engine::Component {
 public:
  engine::Ref<engine::Image> productIconImage;
  engine::Ref<engine::Text> giftDescriptionText;
  engine::Ref<engine::SceneObject> checkmarkGO;

  // Today's look and that of the other days. Both are authored inactive, with a text for the day below them.
  engine::Ref<engine::SceneObject> activeDayGO;
  engine::Ref<engine::SceneObject> passiveDayGO;

  /// `dayIndex` counts from 1.
  void Init(std::shared_ptr<const DailyGiftItemScriptable> item, bool isCollected, bool isActiveDay,
            int dayIndex);

  /// Ticks the card off and flies its currencies; `onComplete` follows when their icons are all in the air.
  void OnGiftCollected(engine::Action<> onComplete);

 private:
  void ShowCollected(bool isCollected);

  std::shared_ptr<const DailyGiftItemScriptable> itemScriptable;
};
