#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/framework/pooled_object.h"

namespace engine {
class Text;
}

/// The money number that floats up from a building. Numbers that appear together spread out around their
/// anchor, and those that find no room rise unseen, so that a collapse stays readable.
class GhostText final : public engine::Component, public IPooledObject {
 public:
  /// Rises from the anchor, and then returns to its pool.
  void Init(const engine::Transform& targetTransform, float damage, engine::Color clr);
  void SetColor(engine::Color color);

  void OnObjectInstantiate() override;
  void OnObjectGetFromPool() override {}
  void OnObjectReturnToPool() override;

 private:
  void OnDestroy() override;
  void ShowWhereThereIsRoom();

  engine::Ref<engine::Text> damageNumber;
};
