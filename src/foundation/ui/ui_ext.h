#pragma once

#include <optional>

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace UIExt {

/// The box around `source`'s corners in `target`'s space; an empty one at the origin without a source.
engine::Bounds TransformBoundsTo(engine::Ref<engine::RectTransform> source, const engine::Transform& target);

/// A distance as a fraction of the way that the content can travel along an axis (0 x, 1 y, 2 z); 0 when the
/// content fits exactly. Throws `std::out_of_range` for any other axis.
float NormalizeScrollDistance(const engine::ScrollView& scrollRect, int axis, float distance);

/// The vertical position, from 0 to 1, that centres `target` in the viewport, for the caller to apply. All
/// four sides of `padding` shift it the same way.
float ScrollToCenterPosition(const engine::ScrollView& scrollRect, engine::Ref<engine::RectTransform> target,
                             engine::Padding padding = {});

/// Glides to a vertical position in real time, under the view's hash code. The finger is ignored meanwhile.
void GlideTo(engine::ScrollView& scrollRect, float position, float seconds);

/// Goes to a vertical position at once, in place of a glide.
void JumpTo(engine::ScrollView& scrollRect, float position);

/// Closes a panel by shrinking it and flying it into its button, in real time and under the panel object's
/// hash code. The panel ends inactive, in its old place and at its default scale; `callback` follows shortly.
void FlyUIObject(engine::Ref<engine::SceneObject> panelGO, engine::Vec3 defaultPanelScale,
                 engine::Ref<engine::CanvasGroup> panelCanvasGroup,
                 engine::Ref<engine::Transform> panelRelatedButton, engine::Action<> callback = {});

}  // namespace UIExt
