#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

/// The menu button that opens the inventory. Its object carries a button and a canvas group, which hides it
/// until `Init`: it keeps its place all along, so that the first card knows where to fly.
class InventoryPanelActivationButton final : public engine::Component {
 public:
  void Init(engine::Action<> callback);
  void ControlButtonStatus(bool active);
  void OnButtonClicked();

 private:
  engine::Action<> buttonCallback;
};
