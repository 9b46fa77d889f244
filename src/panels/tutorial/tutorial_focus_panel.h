#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// The tutorial's dimming panel, which hears of taps on its window wherever that has been moved.
class TutorialFocusPanel final : public engine::Component {
 public:
  engine::Ref<engine::Image> focusedAreaImage;
  engine::Ref<engine::Button> focusedAreaButton;
  engine::Action<> OnFocusAreaButtonClicked;

 private:
  void OnStart() override {
    focusedAreaButton->clicked.Add(this, [this] { OnFocusAreaButtonClicked(); });
  }
};
