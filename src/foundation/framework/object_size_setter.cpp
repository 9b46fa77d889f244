/*
 * Applies one of three authored positions and scales to its object, chosen by what the system
 * control manager says of the device.
 */
#include "foundation/framework/object_size_setter.h"

#include "engine/scene/rect_transform.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/system_control_manager.h"

void ObjectSizeSetter::OnStart() {
  if (setOnStart) SetSize();
}

void ObjectSizeSetter::SetSize() {
  const auto systemControlManager = BroventManager::Instance().SystemControlManager();
  // The tablet test comes first, so a tablet gets its own values whatever the phone test would
  // answer.
  if (systemControlManager->CheckIsIpad()) {
    Apply(iPadPos, iPadScale);
  } else if (systemControlManager->CheckAboveIphone8()) {
    Apply(highPhonePos, highPhoneScale);
  } else {
    Apply(lowPhonePos, lowPhoneScale);
  }
}

void ObjectSizeSetter::Apply(engine::Vec3 position, engine::Vec3 scale) {
  // The type decides only how the position is applied; the scale is local for both.
  if (setPosition && sizeSetterType == SizeSetterType::UI) RectTransform().SetAnchoredPosition3D(position);
  if (setPosition && sizeSetterType == SizeSetterType::World) Transform().SetPosition(position);
  if (setScale) Transform().SetLocalScale(scale);
}
