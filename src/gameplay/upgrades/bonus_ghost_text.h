#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Text;
}

/// Floats the `Text` of its object up from an upgrade button that gave more than was paid for.
class BonusGhostText final : public engine::Component {
 public:
  std::string textPrefix = "{0}";  ///< {0} names the bonus.

 private:
  void OnCreate() override;
  void OnBonusIncrementProcess(IncrementButtonType type);
  void KeepInsideParent();
  void FadeOut();

  engine::Ref<engine::Text> ghostText;
};
