#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One level's marker on the level map.
class LevelMapElement : public engine::Component {
 public:
  virtual void Initialize(int level) = 0;

 protected:
  /// Gives the marker that scale when it is the stored level's, and its normal one otherwise.
  void EnlargeIfCurrent(int level, float scale);
};

/// The marker of an ordinary level: its number.
class LevelMapLevelInfo final : public LevelMapElement {
 public:
  engine::Ref<engine::Text> levelTMP;
  engine::Ref<engine::Image> bgImage;
  engine::Color passedElementColor;
  float scaleMultiplier = 1.2f;

  void Initialize(int level) override;
};

/// The marker of a collection level.
class LevelMapGiftBox final : public LevelMapElement {
 public:
  float scaleMultiplier = 1.1f;

  void Initialize(int level) override { EnlargeIfCurrent(level, scaleMultiplier); }
};
