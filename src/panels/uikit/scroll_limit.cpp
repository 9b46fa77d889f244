#include "panels/uikit/scroll_limit.h"

#include "engine/scene/scene_object.h"

void ScrollLimit::OnCreate() { m_ScrollRect = Object().GetComponent<engine::ScrollView>(); }

void ScrollLimit::OnStart() { m_ScrollRect->valueChanged.Add(this, &ScrollLimit::OnValueChanged); }

void ScrollLimit::OnValueChanged(engine::Vec2 scrollPos) {
  const float limited = glm::clamp(scrollPos.y, scrollMinThreshold, scrollMaxThreshold);
  // Setting the position stops the coasting, so one within the range is left alone.
  if (limited != scrollPos.y) m_ScrollRect->SetVerticalPosition(limited);
}
