#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/transform.h"

namespace engine {
class Camera;
}

ENGINE_ENUM(FaceType, (Up, 0), (Down, 1), (Left, 2), (Right, 3), (Forward, 4), (Back, 5));
ENGINE_ENUM(CompareType, (And, 0), (Or, 1));

/// Positions and angles are in world space unless they are called local. An empty handle throws.
namespace BroventGames::TransformExt {

using TransformRef = engine::Ref<engine::Transform>;
using CameraRef = engine::Ref<engine::Camera>;

/// A direct child (or a path of names) first, then the same search in each child. Empty when there is none.
TransformRef FindDeepChild(TransformRef parent, std::string_view name);

/// Throws `std::out_of_range` without a child.
TransformRef GetFirstChild(TransformRef parent);

// These two are empty without a child.
TransformRef GetLastChild(TransformRef parent);
TransformRef GetRandomChild(TransformRef parent);

/// The point of the canvas's plane that `camera` shows where the main camera shows `objectPos`.
/// The scale has no effect.
engine::Vec3 Calculate3DObjectToUIPos(engine::Vec3 objectPos, CameraRef camera, TransformRef canvasTransform,
                                      engine::Vec3 scale = engine::Vec3(1));

/// Moves a world object to that point, under the canvas and into the "UI" layer, and gives the point.
engine::Vec3 Set3DObjectToUI(TransformRef objectTR, CameraRef camera, TransformRef canvasTransform,
                             engine::Vec3 scale);

engine::Vec3 UIToWorldPoint(TransformRef uiObject, CameraRef orthoCam, CameraRef worldCam);

// The "2D" forms set x and y, and keep z.

void SetPos2D(TransformRef transform, float x, float y);
inline void SetPos2D(TransformRef transform, engine::Vec3 xy) { SetPos2D(transform, xy.x, xy.y); }
void SetLocalPos2D(TransformRef transform, engine::Vec2 xy);
inline void SetLocalPos2D(TransformRef transform, float x, float y) { SetLocalPos2D(transform, {x, y}); }
void SetLocalScale2D(TransformRef transform, engine::Vec2 xy);
inline void SetLocalScale2D(TransformRef transform, float x, float y) { SetLocalScale2D(transform, {x, y}); }
inline void SetScaleOneValue(TransformRef transform, float value) {
  SetLocalScale2D(transform, value, value);
}

void SetPosX(TransformRef transform, float x);
void SetPosY(TransformRef transform, float y);
void SetPosZ(TransformRef transform, float z);
void SetLocalPosX(TransformRef transform, float x);
void SetLocalPosY(TransformRef transform, float y);
void SetLocalPosZ(TransformRef transform, float z);
void SetAngleX(TransformRef transform, float angle);
void SetAngleY(TransformRef transform, float angle);
void SetAngleZ(TransformRef transform, float angle);
void SetLocalAngleZ(TransformRef transform, float angle);

/// With `keepChildScale`, each child's local scale becomes its former world scale over the new local scale.
/// An axis that is scaled to nothing is left as it is in the children.
void SetScale(TransformRef transform, engine::Vec3 scale, bool keepChildScale);

/// Multiplies the local scale; without `effectChildrenScale` the children are compensated as above.
void SetScale(TransformRef transform, float factor, bool effectChildrenScale);

/// No local offset, rotation or scale.
void Reset(TransformRef transform);

/// A lazy view of the positions.
template <std::ranges::viewable_range R>
auto ToVector3(R&& transforms) {
  return std::views::transform(std::forward<R>(transforms),
                               [](TransformRef each) { return each->Position(); });
}

/// The middle of that face of an unturned box as large as the local scale.
engine::Vec3 GetFacePosition(TransformRef transform, FaceType faceType);

bool CompareTags(TransformRef transform, CompareType type, const std::vector<std::string>& tags);

/// The rotation in whole signed degrees, as a person would write it.
engine::Vec3 GetInspectorAngle(TransformRef transform);

/// The centre of the renderers on the subtree's active objects; its own position when there are none.
engine::Vec3 GetCenter(TransformRef transform);

/// Moves the children so that `GetCenter` comes to lie on the parent's position.
void CenterOnChildren(TransformRef parent);

engine::Vec3 GetMiddlePoint(TransformRef first, TransformRef last);

}  // namespace BroventGames::TransformExt
