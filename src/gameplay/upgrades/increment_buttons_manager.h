#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

class IncrementButton;

/// The upgrade row. It and the buttons below it are authored active; it hides until the run starts, and then
/// shows those that the remote funnel names, in that order.
class IncrementButtonsManager final : public engine::Component {
  void OnCreate() override;
  void OnStart() override;

  void OnGameStart();
  void ShowButtons();
  engine::Ref<IncrementButton> OnGetIncrementButton(IncrementButtonType type) const;
  void OnChangeIncrementButtonStatus(bool canClick, std::span<const IncrementButtonType> types);

  std::vector<engine::Ref<IncrementButton>> incrementButtons;
};
