#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

/// Answers `ShowToastMessage`. It belongs on an object outside the toast, which it hides.
class ToastMessage final : public engine::Component {
 public:
  engine::Ref<engine::Text> toastMessageText;
  engine::Ref<engine::SceneObject> toastMessageGO;

  /// The toast rises, lingers and vanishes, in real time. A new message starts it again.
  void Message(const std::string& toastInfo);

 private:
  void OnCreate() override;
  engine::Routine Close();

  engine::RoutineHandle toastCoroutine;
  engine::Vec2 defaultToastPos{0};
};
