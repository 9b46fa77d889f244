/*
 * Moves the content by its anchored position and reads the offset back from the transforms, so
 * there is no stored copy to keep in step. Drag and wheel events set the offset at once.
 * OnLateFrame then measures the velocity while a finger holds the content, or lets Coast use that
 * velocity up once the grip is gone.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Lengths are canvas units, and rates are per second.
constexpr float kLongestPull = 260;
constexpr float kFrictionRate = 2.6f;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 20;
constexpr float kRestingSpeed = 4;
constexpr float kWheelStep = 140;

}  // namespace

float ScrollView::VerticalPosition() const { return Range() > 0 ? 1 - Offset() / Range() : 1; }

void ScrollView::SetVerticalPosition(float position) {
  velocity = 0;
  SetOffset((1 - position) * Range());
}

void ScrollView::OnDisable() {
  grip.reset();
  velocity = 0;
}

void ScrollView::OnLateFrame() {
  const auto seconds = static_cast<float>(time::RealFrameDelta());
  if (!content || seconds <= 0) return;
  if (grip) {
    // The old velocity keeps a share of exp(-20 * seconds), about 0.72 at 60 frames per second, so
    // one uneven frame hardly changes the throw and the frame rate does not matter.
    velocity =
        std::lerp((Offset() - lastOffset) / seconds, velocity, std::exp(-kVelocityFollowRate * seconds));
  } else {
    Coast(seconds);
  }
  if (std::exchange(lastOffset, Offset()) != Offset()) valueChanged({0, VerticalPosition()});
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  // Holding this difference constant keeps the content under the finger without a jump at the
  // start.
  grip = Offset() - FingerHeight(event);
  velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip) return;
  const float wanted = *grip + FingerHeight(event);
  const float pull = Overshoot(wanted);
  // Beyond an end the content follows ever more slowly: a pull of 260 moves it 87 units, one of
  // 520 moves it 130, and it never reaches 260.
  SetOffset(wanted - pull + pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull));
}

void ScrollView::OnWheel(float notches) {
  velocity = 0;
  SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.f, Range()));
}

float ScrollView::Offset() const {
  return content->LocalPosition().y + content->LocalRect().Max().y - Viewport().LocalRect().Max().y;
}

void ScrollView::SetOffset(float offset) {
  // Moving by the difference works whatever the content's anchors are.
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, offset - Offset()));
}

float ScrollView::Range() const { return std::max(0.f, content->Size().y - Viewport().Size().y); }

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, Range()); }

float ScrollView::FingerHeight(const PointerEvent& event) const {
  return ui::ScreenToLocal(Viewport(), event.position).y;
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float overshoot = Overshoot(offset);
  if (velocity == 0 && std::abs(overshoot) < 0.01f) return;
  // Beyond an end the speed fades at twice the spring's rate, so that the throw dies out while the
  // spring pulls back.
  velocity *= std::exp(-(overshoot == 0 ? kFrictionRate : 2 * kSpringRate) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  SetOffset(offset - overshoot * (1 - std::exp(-kSpringRate * seconds)));
}

}  // namespace engine
