/*
 * Dips the optional face on a press and restores it on release, and passes a click on only while
 * interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr Vec3 kDippedScale{0.96f, 0.91f, 1};

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) clicked();
}

void Button::Dip(bool down) {
  if (face) face->SetLocalScale(down ? kDippedScale : Vec3(1));
}

}  // namespace engine
