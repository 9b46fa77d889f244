#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

/// What the two "no connection" panels share: a dimmer, a card, and a button that checks again and cannot
/// be pressed until the answer is in. It must sit on an object that stays active.
class ConnectionPanel : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> dimeBG;
  engine::Ref<engine::SceneObject> panelGO;
  engine::Ref<engine::Button> retryConnectionButton;

 protected:
  void OnCreate() override;
  void SetShown(bool shown);

 private:
  virtual void OnConnectionRestored() = 0;
  virtual void ShowToast(const std::string& message) = 0;

  void Retry();
  void OnRetryAnswered(bool hasConnection);
};
