#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

/// Lets the panel's `ObjectSizeSetter` size it, if it has one, and gives the local scale that it has then.
/// Keep that for `PopIn`.
engine::Vec3 SizeForScreen(engine::SceneObject& panel);

/// Grows a panel from `startScale` to `fullScale` with a little overshoot, in real time. The tween's id is
/// the panel object's hash code; one that runs under that id is killed first, and never completes.
void PopIn(engine::SceneObject& panel, engine::Vec3 fullScale, float seconds,
           engine::Action<> onComplete = {}, float startScale = 0, float delay = 0);

/// How a panel grows to its full scale as it appears, in real time.
struct PopInStyle {
  float seconds = 0.3f;  ///< The panel base's own pop-in, which most panels keep.
  float fromShare = 0;   ///< The share of the full scale from which it grows.
  engine::Ease ease = engine::Ease::OutBack;
};

/// Shows or hides a panel and its dimmer, if it has one. Opening pops the panel in and then calls
/// `onComplete`; closing ends a pop-in and calls it at once.
void ShowPopUp(bool shown, engine::Ref<engine::SceneObject> dimmer, engine::SceneObject& panel,
               engine::Vec3 fullScale, PopInStyle style, engine::Action<> onComplete = {});
