#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

/// The bootstrap scene's toast. It must sit on an object that stays active, not on `toastMessageGO`.
class SDKToastMessage final : public engine::Component {
 public:
  engine::Ref<engine::Text> toastMessageText;
  engine::Ref<engine::SceneObject> toastMessageGO;

  /// Shows the text for half a second of real time, counted from this call.
  void Message(const std::string& toastInfo);

 private:
  void OnCreate() override;
  engine::Routine HideLater();

  engine::RoutineHandle toastCoroutine;
  engine::Vec3 defaultToastPos;
};
