#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace BroventGames {

/// Base of a pop-up panel. It belongs on an object outside the panel that it hides.
///
/// Names that end in `GO` are scene objects, `TR` transforms, `TMP` texts and `BG` backgrounds.
class UIPanelBase : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> dimeBG;   ///< The dimmer behind the panel; optional.
  engine::Ref<engine::SceneObject> panelGO;  ///< The card that pops in.

  /// Opening pops the panel in, also during a pause, and then calls `onComplete`. Closing calls it at once.
  virtual void ActivatePanel(bool active, engine::Action<> onComplete = {});

 protected:
  /// An override calls this first.
  void OnCreate() override;

  engine::Vec3 defaultPanelScale{1};
};

}  // namespace BroventGames

using BroventGames::UIPanelBase;
