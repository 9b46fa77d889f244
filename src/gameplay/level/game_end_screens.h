#pragma once

#include "engine/ui/button.h"

/// On the win panel: goes on to the next level.
class GameWinScreen final : public engine::Component {
 public:
  engine::Ref<engine::Button> nextButton;

 private:
  void OnStart() override;
};

/// On the fail panel: plays the same level again.
class GameFailScreen final : public engine::Component {
 public:
  engine::Ref<engine::Button> retryButton;

 private:
  void OnStart() override;
};
