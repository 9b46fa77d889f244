#pragma once

#include "engine/ui/canvas_group.h"

/// Keeps its object's canvas group invisible and locked until the run starts.
class GameStartItemActivator final : public engine::Component {
 private:
  void OnCreate() override;
  void Show(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup;
};
