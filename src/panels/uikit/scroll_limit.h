#pragma once

#include "engine/ui/scroll_view.h"

/// Keeps the vertical position of the scroll view on its object within a range; 0 is the bottom, 1 the top.
class ScrollLimit final : public engine::Component {
 public:
  float scrollMinThreshold = 0;
  float scrollMaxThreshold = 1;

  void OnValueChanged(engine::Vec2 scrollPos);

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Ref<engine::ScrollView> m_ScrollRect;
};
