/*
 * Helpers for finding children, placing objects and measuring them through their transforms. The
 * single-axis and 2D setters merely pass the transform's object on to `SceneObjectExt`. The
 * conversions between world and interface go through screen coordinates, which the two cameras
 * involved have in common. Where parents and children are changed together, the children's values
 * are worked out from the state before the change.
 */
#include "extension/transform_ext.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "extension/scene_object_ext.h"
#include "extension/vector_ext.h"

namespace BroventGames::TransformExt {

using engine::Vec2;
using engine::Vec3;

TransformRef FindDeepChild(TransformRef parent, std::string_view name) {
  // Each level is asked for a direct match before the search goes deeper, so a direct child wins
  // over a deeper one of the same name under an earlier sibling.
  if (const auto direct = parent->Find(name)) return direct;
  for (engine::Transform* child : parent->Children()) {
    if (const auto found = FindDeepChild(child, name)) return found;
  }
  return {};
}

TransformRef GetFirstChild(TransformRef parent) { return parent->Child(0); }

TransformRef GetLastChild(TransformRef parent) {
  return parent->ChildCount() > 0 ? parent->Children().back() : nullptr;
}

TransformRef GetRandomChild(TransformRef parent) {
  // The upper bound is left out of the draw, so the count itself never comes up as an index.
  return parent->ChildCount() > 0 ? &parent->Child(engine::random::Range(0, parent->ChildCount())) : nullptr;
}

Vec3 Calculate3DObjectToUIPos(Vec3 objectPos, CameraRef camera, TransformRef canvasTransform, Vec3) {
  // The main camera gives the screen point, and `camera` sends a ray through it. The distance to
  // the plane along the ray is the canvas's offset along the normal over the ray's progress along
  // it: an offset of 10 with a progress of 0.5 gives 20.
  const engine::Ray ray = camera->ScreenPointToRay(engine::Camera::Main()->WorldToScreenPoint(objectPos));
  const Vec3 normal = canvasTransform->Forward();
  const float approach = glm::dot(ray.direction, normal);
  // A ray parallel to the canvas has no single meeting point, and the division below would be by
  // zero.
  if (approach == 0) return canvasTransform->Position();
  return ray.At(glm::dot(canvasTransform->Position() - ray.origin, normal) / approach);
}

Vec3 Set3DObjectToUI(TransformRef objectTR, CameraRef camera, TransformRef canvasTransform, Vec3 scale) {
  // The point is taken while the object still has its old world position. The scale is set after
  // the change of parent, so it counts relative to the canvas.
  const Vec3 point = Calculate3DObjectToUIPos(objectTR->Position(), camera, canvasTransform);
  objectTR->SetParent(canvasTransform);
  objectTR->Object().SetLayer(engine::kUiLayer);
  objectTR->SetPosition(point);
  objectTR->SetLocalScale(scale);
  return point;
}

Vec3 UIToWorldPoint(TransformRef uiObject, CameraRef orthoCam, CameraRef worldCam) {
  return worldCam->ScreenToWorldPoint(orthoCam->WorldToScreenPoint(uiObject->Position()));
}

void SetPos2D(TransformRef transform, float x, float y) {
  SceneObjectExt::SetPosition(transform->Object(), x, y);
}
void SetLocalPos2D(TransformRef transform, Vec2 xy) {
  SceneObjectExt::SetLocalPosition(transform->Object(), xy);
}
void SetLocalScale2D(TransformRef transform, Vec2 xy) {
  SceneObjectExt::SetLocalScale(transform->Object(), xy);
}

void SetPosX(TransformRef transform, float x) { SceneObjectExt::SetPositionX(transform->Object(), x); }
void SetPosY(TransformRef transform, float y) { SceneObjectExt::SetPositionY(transform->Object(), y); }
void SetPosZ(TransformRef transform, float z) { SceneObjectExt::SetPositionZ(transform->Object(), z); }
void SetLocalPosX(TransformRef transform, float x) {
  SceneObjectExt::SetLocalPositionX(transform->Object(), x);
}
void SetLocalPosY(TransformRef transform, float y) {
  SceneObjectExt::SetLocalPositionY(transform->Object(), y);
}
void SetLocalPosZ(TransformRef transform, float z) {
  SceneObjectExt::SetLocalPositionZ(transform->Object(), z);
}
void SetAngleX(TransformRef transform, float angle) {
  SceneObjectExt::SetEulerAngleX(transform->Object(), angle);
}
void SetAngleY(TransformRef transform, float angle) {
  SceneObjectExt::SetEulerAngleY(transform->Object(), angle);
}
void SetAngleZ(TransformRef transform, float angle) {
  SceneObjectExt::SetEulerAngleZ(transform->Object(), angle);
}

void SetLocalAngleZ(TransformRef transform, float angle) {
  SceneObjectExt::SetLocalEulerAngleZ(transform->Object(), angle);
}

void SetScale(TransformRef transform, Vec3 scale, bool keepChildScale) {
  if (keepChildScale) {
    for (engine::Transform* child : transform->Children()) {
      // A child's world scale includes the parent's, so it must be read before the parent changes.
      // With nothing scaled above the parent, a child of world scale 2 gets local scale 0.5 under
      // a new scale of 4. The mix picks per axis and does not blend, so the quotient of a division
      // by zero is dropped.
      child->SetLocalScale(glm::mix(child->Scale() / scale, child->LocalScale(), glm::equal(scale, Vec3())));
    }
  }
  transform->SetLocalScale(scale);
}

void SetScale(TransformRef transform, float factor, bool effectChildrenScale) {
  // The flag is turned round: affecting the children means not keeping their scale.
  SetScale(transform, transform->LocalScale() * factor, !effectChildrenScale);
}

void Reset(TransformRef transform) {
  transform->SetLocalPosition({});
  transform->SetLocalRotation({});
  transform->SetLocalScale(Vec3(1));
}

Vec3 GetFacePosition(TransformRef transform, FaceType faceType) {
  // With a local scale of (2, 4, 6), the upper face lies 2 above the position.
  const auto face = [&](Vec3 direction) {
    return transform->Position() + direction * transform->LocalScale() / 2.f;
  };
  switch (faceType) {
    case FaceType::Up:
      return face(engine::kUp);
    case FaceType::Down:
      return face(-engine::kUp);
    case FaceType::Left:
      return face(-engine::kRight);
    case FaceType::Right:
      return face(engine::kRight);
    case FaceType::Forward:
      return face(engine::kForward);
    case FaceType::Back:
      return face(-engine::kForward);
  }
  return {};
}

bool CompareTags(TransformRef transform, CompareType type, const std::vector<std::string>& tags) {
  // An object has one tag, so `And` holds only if every entry equals it. An empty list therefore
  // satisfies `And` but not `Or`.
  const auto matches = std::ranges::count(tags, transform->Object().tag);
  return (type == CompareType::And && matches == std::ssize(tags)) ||
         (type == CompareType::Or && matches > 0);
}

Vec3 GetInspectorAngle(TransformRef transform) {
  Vec3 angles = transform->EulerAngles();
  // An upside-down transform has its pitch reflected about 90 degrees: 30 becomes 150 and 330
  // becomes -150. Upright, 330 becomes -30.
  if (transform->Up().y < 0) {
    if (angles.x <= 90 || angles.x >= 270) angles.x = 180 - angles.x;
  } else if (angles.x >= 270) {
    angles.x -= 360;
  }
  if (angles.y > 180) angles.y -= 360;
  if (angles.z > 180) angles.z -= 360;
  return VectorExt::Round(angles);
}

Vec3 GetCenter(TransformRef transform) {
  const auto renderers = transform->Object().GetComponentsInChildren<engine::Renderer>();
  if (renderers.empty()) return transform->Position();
  // Starting from a real box keeps the world origin out of the result; enclosing the first box
  // again changes nothing.
  engine::Bounds bounds = renderers.front()->Bounds();
  for (const auto& renderer : renderers) bounds.Enclose(renderer->Bounds());
  return bounds.Center();
}

void CenterOnChildren(TransformRef parent) {
  // The shift is worked out once, before any child moves, because each move would change the
  // centre. With the parent at x = 0 and the centre at x = 3, each child moves by -3.
  const Vec3 shift = parent->Position() - GetCenter(parent);
  for (engine::Transform* child : parent->Children()) child->SetPosition(child->Position() + shift);
}

Vec3 GetMiddlePoint(TransformRef first, TransformRef last) {
  return VectorExt::GetMiddlePoint(first->Position(), last->Position());
}

}  // namespace BroventGames::TransformExt
