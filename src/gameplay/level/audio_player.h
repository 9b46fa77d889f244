#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

/// Plays a pooled sound when it is enabled.
class AudioPlayer final : public engine::Component {
 public:
  SoundType audioType = SoundType::Default;  ///< `Default` is silent here.
  engine::Ref<engine::Transform> parent;
  bool returnPoolOnComplete = true;  ///< A source that is kept is asked for only once.
  bool shouldCreate = true;

 private:
  void OnEnable() override;
};
